// failure.h - the run time's error: a failed Windows call, or any other
// failure no handler can go on from, shows the run time's own error box and
// ends the program there. Changes made before the failure stay made.
#pragma once

#include <string>

#include "launcher/windows/win32.h"

namespace launcher::win {

// The window that the error box stands over. While the box is up that window
// takes no input and runs no handler: nothing can start, fail again or close
// the window under a message not yet read.
class ErrorBoxOwner {
public:
    virtual ~ErrorBoxOwner() = default;
    // Stops the window and returns it, or null once it is gone.
    virtual HWND haltForErrorBox() = 0;
};

// The window, once it exists; null again before it goes.
void setErrorBoxOwner(ErrorBoxOwner* owner);

// Names what failed and adds the system's words for why.
[[noreturn]] void failWithLastError(const std::u16string& what, DWORD error = GetLastError());

// Shows the error box with the message and ends the program once it is
// dismissed. There is only ever one: a failure while it is up ends the program
// at once.
[[noreturn]] void fail(const std::u16string& message);

} // namespace launcher::win
