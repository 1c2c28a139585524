// instance.cpp - the single-instance mutex.
#include "launcher/windows/instance.h"

#include "launcher/windows/failure.h"
#include "launcher/windows/win32.h"

namespace launcher::win {

namespace {
// Local\: one launcher per logged-on session, as each user runs their own.
constexpr wchar_t kInstanceName[] = L"Local\\Tamberlode.Setup.Launcher";
} // namespace

bool claimSingleInstance() {
    HANDLE mutex = CreateMutexW(nullptr, FALSE, kInstanceName);
    const DWORD error = GetLastError();
    if (mutex == nullptr) {
        // Someone holds the name as another kind of object, or denies us
        // access to it: either way another launcher's name is taken.
        if (error == ERROR_ACCESS_DENIED || error == ERROR_INVALID_HANDLE) {
            return true;
        }
        failWithLastError(u"The launcher could not check for another instance of itself", error);
    }
    if (error == ERROR_ALREADY_EXISTS) {
        // Let go at once, so that our message box does not keep the name
        // alive after the first launcher has gone.
        CloseHandle(mutex);
        return true;
    }
    return false; // the handle stays open for the life of the process
}

} // namespace launcher::win
