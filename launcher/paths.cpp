// paths.cpp - splitting paths and command lines.
#include "launcher/paths.h"

namespace launcher {

ModulePath splitModulePath(const std::u16string& fullPath) {
    const std::size_t slash = fullPath.find_last_of(u"\\/");
    std::u16string folder = slash == std::u16string::npos ? std::u16string() : fullPath.substr(0, slash);
    const std::u16string file = slash == std::u16string::npos ? fullPath : fullPath.substr(slash + 1);
    // A drive's root keeps its backslash ("C:\"); every other folder is
    // given without one.
    if (folder.size() == 2 && folder[1] == u':') {
        folder += u'\\';
    }
    const std::size_t dot = file.find_last_of(u'.');
    return {folder, dot == std::u16string::npos ? file : file.substr(0, dot)};
}

std::u16string programOfCommandLine(const std::u16string& commandLine) {
    if (!commandLine.empty() && commandLine[0] == u'"') {
        const std::size_t close = commandLine.find(u'"', 1);
        return commandLine.substr(1, close == std::u16string::npos ? std::u16string::npos : close - 1);
    }
    return commandLine.substr(0, commandLine.find_first_of(u" \t"));
}

bool isBareProgramName(const std::u16string& program) {
    return !program.empty() && program.find_first_of(u"\\/:") == std::u16string::npos;
}

} // namespace launcher
