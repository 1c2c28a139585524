// ansi.h - texts for the ANSI forms of Windows functions.
#pragma once

#include <string>

namespace launcher::win {

// The text in the system's ANSI code page; characters it lacks become the
// code page's default character, as Windows' own conversion does.
std::string toAnsi(const std::u16string& text);

} // namespace launcher::win
