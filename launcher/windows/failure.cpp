// failure.cpp - the run time's error box.
#include "launcher/windows/failure.h"

namespace launcher::win {

namespace {

ErrorBoxOwner* errorBoxOwner = nullptr;

std::u16string decimal(unsigned long value) {
    std::u16string digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    } while (value != 0);
    return digits;
}

std::u16string systemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::u16string message = length != 0 ? fromWide(text, length) : u"error";
    LocalFree(text);
    while (!message.empty() && (message.back() == u'\n' || message.back() == u'\r' || message.back() == u' ')) {
        message.pop_back();
    }
    return message + u" (" + decimal(error) + u")";
}

} // namespace

void setErrorBoxOwner(ErrorBoxOwner* owner) { errorBoxOwner = owner; }

void failWithLastError(const std::u16string& what, DWORD error) { fail(what + u":\n" + systemMessage(error)); }

void fail(const std::u16string& message) {
    // The box's own message loop goes on dispatching the window's messages;
    // only a paint can get through, and should that fail too there is no
    // second box.
    static bool boxUp = false;
    if (boxUp) {
        ExitProcess(1);
    }
    boxUp = true;
    const std::u16string text = u"Run-time error.\n\n" + message;
    // Owned by the window, the box stays above it and disables it until the end.
    HWND owner = errorBoxOwner != nullptr ? errorBoxOwner->haltForErrorBox() : nullptr;
    MessageBoxW(owner, wide(text), L"Tamberlode 2017 Setup", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    ExitProcess(1);
}

} // namespace launcher::win
