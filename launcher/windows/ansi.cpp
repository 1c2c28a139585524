// ansi.cpp - conversion to the ANSI code page.
#include "launcher/windows/ansi.h"

#include <vector>

#include "launcher/windows/failure.h"
#include "launcher/windows/win32.h"

namespace launcher::win {

AnsiText toAnsi(const std::u16string& text) {
    if (text.empty()) {
        return AnsiText();
    }
    const int units = static_cast<int>(text.size());
    const int bytes = WideCharToMultiByte(CP_ACP, 0, wide(text), units, nullptr, 0, nullptr, nullptr);
    if (bytes == 0) {
        failWithLastError(u"A text could not be converted to the ANSI code page");
    }
    std::vector<char> converted(static_cast<std::size_t>(bytes));
    WideCharToMultiByte(CP_ACP, 0, wide(text), units, converted.data(), bytes, nullptr, nullptr);
    return AnsiText(converted.data(), converted.size());
}

} // namespace launcher::win
