// actions.cpp - ShellOpen, UrlOpen and LauncherPath.
#include "launcher/actions.h"

namespace launcher {

namespace {
constexpr int kSwShowNormal = 1;
constexpr int kSwShowMinimized = 2;
} // namespace

void ShellOpen(Runtime& runtime, Shell& shell, const std::u16string& path) {
    // The handle is asked for anew each time, never kept.
    const WindowHandle owner = runtime.windowHandle();
    const AnsiText file = runtime.toAnsi(path);
    shell.shellExecuteA(owner, nullptr, file.c_str(), nullptr, nullptr, kSwShowNormal);
}

void UrlOpen(Runtime& runtime, const std::u16string& commandLine) {
    runtime.startProcess(commandLine, kSwShowMinimized);
}

std::u16string LauncherPath(const std::u16string& folder, const std::u16string& exeName) {
    std::u16string path = folder;
    if (path.empty() || path.back() != u'\\') {
        path += u'\\';
    }
    return path + exeName + u".exe";
}

} // namespace launcher
