// services.cpp - ShellExecuteA, RegCreateKeyA, RegQueryValueExA, RegCloseKey.
#include "launcher/windows/services.h"

#include "launcher/windows/win32.h"

#include <shellapi.h>

namespace launcher::win {

namespace {
HKEY toKey(Registry::Key key) { return reinterpret_cast<HKEY>(key); }
} // namespace

void WindowsShell::shellExecuteA(WindowHandle owner, const char* operation, const char* file, const char* parameters,
                                 const char* directory, int showCommand) {
    // Whatever the shell makes of it, the launcher goes on as before.
    ShellExecuteA(reinterpret_cast<HWND>(owner), operation, file, parameters, directory, showCommand);
}

long WindowsRegistry::createKeyA(Key root, const char* subKey, Key& opened) {
    HKEY key = nullptr;
    const LONG result = RegCreateKeyA(toKey(root), subKey, &key);
    opened = reinterpret_cast<Key>(key);
    return result;
}

long WindowsRegistry::queryValueExA(Key key, const char* valueName, std::uint32_t* type, void* data,
                                    std::uint32_t* size) {
    static_assert(sizeof(DWORD) == sizeof(std::uint32_t));
    return RegQueryValueExA(toKey(key), valueName, nullptr, reinterpret_cast<DWORD*>(type),
                            static_cast<BYTE*>(data), reinterpret_cast<DWORD*>(size));
}

long WindowsRegistry::closeKey(Key key) { return RegCloseKey(toKey(key)); }

} // namespace launcher::win
