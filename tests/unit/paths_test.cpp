// paths_test.cpp - the application folder and name taken from the program's
// full path, and the program a command line names.
#include <string>

#include <gtest/gtest.h>

#include "launcher/paths.h"

namespace {

using launcher::isBareProgramName;
using launcher::programOfCommandLine;
using launcher::splitModulePath;

std::string narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

TEST(Paths, ModulePathSplitsIntoFolderAndNameWithoutExtension) {
    struct Case {
        std::u16string fullPath, folder, name;
    };
    const Case cases[] = {
        {u"C:\\setup.exe", u"C:\\", u"setup"},                        // a drive's root keeps its backslash
        {u"D:\\Sets\\Tamberlode\\setup.exe", u"D:\\Sets\\Tamberlode", u"setup"},
        {u"C:\\Sets\\Start Here.EXE", u"C:\\Sets", u"Start Here"},   // renamed, extension in capitals
        {u"C:\\Sets\\launch.bin", u"C:\\Sets", u"launch"},           // not an .exe at all
        {u"C:\\Sets\\setup.v2.exe", u"C:\\Sets", u"setup.v2"},       // only the last dot starts the extension
        {u"C:\\Sets.d\\setup", u"C:\\Sets.d", u"setup"},             // a dot in the folder is not an extension
        {u"\\\\server\\share\\setup.exe", u"\\\\server\\share", u"setup"},
        {u"\\\\?\\C:\\very\\long\\setup.exe", u"\\\\?\\C:\\very\\long", u"setup"},
    };
    for (const Case& c : cases) {
        const auto split = splitModulePath(c.fullPath);
        EXPECT_EQ(split.folder, c.folder) << narrow(c.fullPath);
        EXPECT_EQ(split.name, c.name) << narrow(c.fullPath);
    }
}

TEST(Paths, ProgramOfCommandLineIsItsFirstWordQuotedOrNot) {
    struct Case {
        std::u16string commandLine, program;
        bool bare;
    };
    const Case cases[] = {
        {u"rundll32 url.dll FileProtocolHandler https://www.tamberlode.com", u"rundll32", true},
        {u"rundll32.exe url.dll", u"rundll32.exe", true},
        {u"\"C:\\Program Files\\App\\app.exe\" /x", u"C:\\Program Files\\App\\app.exe", false},
        {u"\"unclosed quote", u"unclosed quote", true},
        {u".\\rundll32 url.dll", u".\\rundll32", false},
        {u"C:rundll32 url.dll", u"C:rundll32", false},
        {u"tools/rundll32 url.dll", u"tools/rundll32", false},
        {u"rundll32\turl.dll", u"rundll32", true},
        {u"", u"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(programOfCommandLine(c.commandLine), c.program) << narrow(c.commandLine);
        EXPECT_EQ(isBareProgramName(programOfCommandLine(c.commandLine)), c.bare) << narrow(c.commandLine);
    }
}

} // namespace
