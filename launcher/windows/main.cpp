// main.cpp - the launcher's entry point: makes the run time, raises Form1's
// Initialize, builds and shows the window, and runs the message loop.
#include "launcher/form1.h"
#include "launcher/windows/dll_search.h"
#include "launcher/windows/host.h"
#include "launcher/windows/instance.h"
#include "launcher/windows/services.h"
#include "launcher/windows/win32.h"
#include "launcher/windows/windows_runtime.h"

using namespace launcher;

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    // First of all, before anything can load a DLL by name.
    win::restrictDllSearchToSystem32();

    win::WindowsRuntime runtime(win::claimSingleInstance());
    win::WindowsShell shell;
    win::WindowsRegistry registry;
    Form1 form1(runtime, shell, registry);
    form1.Form_Initialize();

    win::Host host(instance, form1);
    runtime.attach(host);
    host.show(showCommand);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
