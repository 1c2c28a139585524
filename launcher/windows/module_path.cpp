// module_path.cpp - the application folder and executable name.
#include "launcher/windows/module_path.h"

#include <vector>

#include "launcher/windows/failure.h"
#include "launcher/windows/win32.h"

namespace launcher::win {

ModulePath splitModulePath(const std::u16string& fullPath) {
    const std::size_t slash = fullPath.find_last_of(u"\\/");
    std::u16string folder = slash == std::u16string::npos ? std::u16string() : fullPath.substr(0, slash);
    const std::u16string file = slash == std::u16string::npos ? fullPath : fullPath.substr(slash + 1);
    // A drive's root keeps its backslash ("C:\"), as every other folder
    // is given without one.
    if (folder.size() == 2 && folder[1] == u':') {
        folder += u'\\';
    }
    const std::size_t dot = file.find_last_of(u'.');
    return {folder, dot == std::u16string::npos ? file : file.substr(0, dot)};
}

std::u16string currentModuleFile() {
    // Paths longer than MAX_PATH exist; grow the buffer until the path fits.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            raiseLastError("The program's own path could not be read");
        }
        if (length < buffer.size()) {
            return fromWide(buffer.data(), length);
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace launcher::win
