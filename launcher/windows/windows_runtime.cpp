// windows_runtime.cpp - each operation of the run time on Win32.
#include "launcher/windows/windows_runtime.h"

#include "launcher/windows/ansi.h"
#include "launcher/windows/failure.h"
#include "launcher/windows/host.h"
#include "launcher/windows/module_path.h"
#include "launcher/windows/process.h"
#include "launcher/windows/win32.h"

namespace launcher::win {

Host& WindowsRuntime::host() {
    if (host_ == nullptr) {
        fail(u"Form1 is not loaded");
    }
    return *host_;
}

void WindowsRuntime::setVisible(Control c, bool visible) { host().form().setVisible(c, visible); }

WindowHandle WindowsRuntime::windowHandle() { return reinterpret_cast<WindowHandle>(host().handle()); }

void WindowsRuntime::hideForm() { host().form().hide(); }

void WindowsRuntime::unloadForm() { host().form().unload(); }

const ModulePath& WindowsRuntime::modulePath() {
    if (!modulePath_) {
        modulePath_ = splitModulePath(currentModuleFile());
    }
    return *modulePath_;
}

std::u16string WindowsRuntime::appPath() { return modulePath().folder; }

std::u16string WindowsRuntime::appExeName() { return modulePath().name; }

void WindowsRuntime::messageBox(const std::u16string& prompt, int style, const std::u16string& title) {
    HWND owner = host_ != nullptr ? host_->handle() : nullptr;
    if (MessageBoxW(owner, wide(prompt), wide(title), static_cast<UINT>(style)) == 0) {
        failWithLastError(u"A message could not be shown");
    }
}

void WindowsRuntime::endProgram() { ExitProcess(0); }

std::uint32_t WindowsRuntime::startProcess(const std::u16string& commandLine, int showState) {
    return win::startProcess(commandLine, showState);
}

AnsiText WindowsRuntime::toAnsi(const std::u16string& text) { return win::toAnsi(text); }

} // namespace launcher::win
