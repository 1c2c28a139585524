// failure.h - turning a failed Windows call into the run time's error, and the
// run time's own error box for an error that no handler catches.
#pragma once

#include <string>

#include "launcher/windows/win32.h"

namespace launcher::win {

// Throws RuntimeError naming what failed and the system's words for why.
[[noreturn]] void raiseLastError(const std::string& what, DWORD error = GetLastError());

// Shows the error box and ends the program.
[[noreturn]] void reportAndExit(const char* message);

} // namespace launcher::win
