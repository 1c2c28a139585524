// ansi.h - texts for the ANSI forms of Windows functions.
#pragma once

#include <string>

#include "launcher/runtime.h"

namespace launcher::win {

// The text in the system's ANSI code page; characters it lacks become the
// code page's default character, as Windows' own conversion does.
AnsiText toAnsi(const std::u16string& text);

} // namespace launcher::win
