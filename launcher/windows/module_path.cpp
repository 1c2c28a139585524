// module_path.cpp - GetModuleFileNameW for any length of path.
#include "launcher/windows/module_path.h"

#include <vector>

#include "launcher/windows/failure.h"
#include "launcher/windows/win32.h"

namespace launcher::win {

std::u16string currentModuleFile() {
    // Paths longer than MAX_PATH exist; grow the buffer until the path fits.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            failWithLastError(u"The program's own path could not be read");
        }
        if (length < buffer.size()) {
            return fromWide(buffer.data(), length);
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace launcher::win
