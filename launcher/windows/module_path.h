// module_path.h - where the running program file is, and what it is called.
#pragma once

#include <string>

namespace launcher::win {

struct ModulePath {
    std::u16string folder; // ends in a backslash only for a drive's root
    std::u16string name;   // the file's name without its extension
};

// Splits a full path the way the application folder and name are given.
ModulePath splitModulePath(const std::u16string& fullPath);

// The running program's own path, however long it is.
std::u16string currentModuleFile();

} // namespace launcher::win
