// failure.h - the run time's error: a failed Windows call, or any other
// failure no handler can go on from, shows the run time's own error box and
// ends the program there. Changes made before the failure stay made.
#pragma once

#include <string>

#include "launcher/windows/win32.h"

namespace launcher::win {

// Names what failed and adds the system's words for why.
[[noreturn]] void failWithLastError(const std::u16string& what, DWORD error = GetLastError());

// Shows the error box with the message and ends the program.
[[noreturn]] void fail(const std::u16string& message);

} // namespace launcher::win
