// actions.h - the launch actions behind the buttons, and the launcher's own path.
#pragma once

#include <string>

#include "launcher/runtime.h"

namespace launcher {

// Opens a file of the installation set with the default action of its type,
// owned by Form1. Whatever the shell makes of it is not looked at.
void ShellOpen(Runtime& runtime, Shell& shell, const std::u16string& path);

// Starts the URL handler's command line minimized; its task id is dropped.
void UrlOpen(Runtime& runtime, const std::u16string& commandLine);

// Folder, a backslash unless the folder already ends in one, name, ".exe".
std::u16string LauncherPath(const std::u16string& folder, const std::u16string& exeName);

} // namespace launcher
