// paths.h - reading Windows paths and command lines, without asking Windows.
#pragma once

#include <string>

namespace launcher {

struct ModulePath {
    std::u16string folder; // ends in a backslash only for a drive's root
    std::u16string name;   // the file's name without its extension
};

// Splits a program file's full path into the application folder and the
// executable name, as the run time gives them.
ModulePath splitModulePath(const std::u16string& fullPath);

// The program a command line names: its first word, quoted or not.
std::u16string programOfCommandLine(const std::u16string& commandLine);

// True when a program is named without any folder ("rundll32").
bool isBareProgramName(const std::u16string& program);

} // namespace launcher
