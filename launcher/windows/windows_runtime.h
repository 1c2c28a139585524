// windows_runtime.h - the form run time's operations for Form1's handlers.
#pragma once

#include <optional>

#include "launcher/paths.h"
#include "launcher/runtime.h"

namespace launcher::win {

class Host;

class WindowsRuntime : public Runtime {
public:
    explicit WindowsRuntime(bool previousInstance) : previousInstance_(previousInstance) {}

    // The window, once it is built; before that the form's operations fail.
    void attach(Host& host) { host_ = &host; }

    void setVisible(Control c, bool visible) override;
    WindowHandle windowHandle() override;
    void hideForm() override;
    void unloadForm() override;

    bool previousInstance() override { return previousInstance_; }
    std::u16string appPath() override;
    std::u16string appExeName() override;
    void messageBox(const std::u16string& prompt, int style, const std::u16string& title) override;
    [[noreturn]] void endProgram() override;
    std::uint32_t startProcess(const std::u16string& commandLine, int showState) override;
    AnsiText toAnsi(const std::u16string& text) override;

private:
    Host& host();
    const ModulePath& modulePath();

    const bool previousInstance_;
    Host* host_ = nullptr;
    std::optional<ModulePath> modulePath_; // read once: the file does not move while it runs
};

} // namespace launcher::win
