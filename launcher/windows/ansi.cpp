// ansi.cpp - conversion to the ANSI code page.
#include "launcher/windows/ansi.h"

#include "launcher/windows/failure.h"
#include "launcher/windows/win32.h"

namespace launcher::win {

std::string toAnsi(const std::u16string& text) {
    if (text.empty()) {
        return std::string();
    }
    const int units = static_cast<int>(text.size());
    const int bytes = WideCharToMultiByte(CP_ACP, 0, wide(text), units, nullptr, 0, nullptr, nullptr);
    if (bytes == 0) {
        raiseLastError("A text could not be converted to the ANSI code page");
    }
    std::string converted(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide(text), units, converted.data(), bytes, nullptr, nullptr);
    return converted;
}

} // namespace launcher::win
