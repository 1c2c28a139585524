// process.cpp - process start for the web pages' command lines.
#include "launcher/windows/process.h"

#include <vector>

#include "launcher/paths.h"
#include "launcher/windows/failure.h"
#include "launcher/windows/win32.h"

namespace launcher::win {

namespace {

std::u16string windowsFolder(UINT (WINAPI* query)(LPWSTR, UINT)) {
    wchar_t buffer[MAX_PATH];
    const UINT length = query(buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        failWithLastError(u"The system folder could not be found");
    }
    return fromWide(buffer, length);
}

// The search that CreateProcess would make for a bare name, less the program's
// own folder and the current directory, which belong to whoever made the
// installation set or the download folder. On a terminal server the Windows
// folder that GetWindowsDirectoryW gives can be one of the user's own, which
// the user can write to; the system's is asked for by name.
std::u16string findInSystemFolders(const std::u16string& program) {
    const std::u16string folders =
        windowsFolder(GetSystemDirectoryW) + u";" + windowsFolder(GetSystemWindowsDirectoryW);
    std::vector<wchar_t> found(MAX_PATH);
    for (;;) {
        const DWORD length = SearchPathW(wide(folders), wide(program), L".exe", static_cast<DWORD>(found.size()),
                                         found.data(), nullptr);
        if (length == 0) {
            const DWORD error = GetLastError();
            failWithLastError(u"\"" + program + u"\" could not be found", error);
        }
        if (length < found.size()) {
            return fromWide(found.data(), length);
        }
        found.resize(length);
    }
}

} // namespace

std::uint32_t startProcess(const std::u16string& commandLine, int showState) {
    const std::u16string program = programOfCommandLine(commandLine);
    std::u16string application;
    if (isBareProgramName(program)) {
        application = findInSystemFolders(program);
    }

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showState);
    PROCESS_INFORMATION started = {};
    // CreateProcessW may write into the command line, so it gets a copy.
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');
    if (!CreateProcessW(application.empty() ? nullptr : wide(application), line.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &started)) {
        const DWORD error = GetLastError();
        failWithLastError(u"\"" + commandLine + u"\" could not be started", error);
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return started.dwProcessId;
}

} // namespace launcher::win
