// dll_search.cpp - SetDefaultDllDirectories, looked up rather than imported:
// Windows Vista and a Windows 7 without its 2011 loader update lack it, and
// there the launcher must still start instead of failing to load at all.
#include "launcher/windows/dll_search.h"

#include "launcher/windows/win32.h"

namespace launcher::win {

void restrictDllSearchToSystem32() {
    using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
    // kernel32 is in every process already: looking it up loads nothing.
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories");
    if (found != nullptr) {
        reinterpret_cast<SetDefaultDllDirectoriesFunction>(reinterpret_cast<void (*)()>(found))(
            LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
}

} // namespace launcher::win
