// failure.cpp - the run time's error reporting.
#include "launcher/windows/failure.h"

#include "launcher/runtime.h"

namespace launcher::win {

namespace {

std::string systemMessage(DWORD error) {
    char* text = nullptr;
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length != 0 ? std::string(text, length) : "error " + std::to_string(error);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' ')) {
        message.pop_back();
    }
    return message;
}

} // namespace

void raiseLastError(const std::string& what, DWORD error) {
    throw RuntimeError(what + ": " + systemMessage(error));
}

void reportAndExit(const char* message) {
    const std::string text = std::string("Run-time error.\n\n") + message;
    // The text is ours and ASCII apart from what the system said, which
    // comes in the ANSI code page, so the ANSI box shows it as it came.
    MessageBoxA(nullptr, text.c_str(), "Tamberlode 2017 Setup", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    ExitProcess(1);
}

} // namespace launcher::win
