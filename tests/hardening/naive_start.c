/* naive_start.c - starts its own command line's tail the way a program
 * without guards would: CreateProcessW with no application name, so the
 * system searches the program's folder and the current directory first.
 * The planting tests use it to show that the folders they plant in are
 * really searched, so that a clean result from the launcher means something. */
#include <windows.h>
#include <wchar.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE prev, PWSTR args, int show)
{
    (void)instance; (void)prev; (void)show;
    STARTUPINFOW si = {0};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    /* CreateProcessW may write into the command line it is given. */
    static wchar_t line[32768];
    wcsncpy(line, args, 32767);
    if (!CreateProcessW(NULL, line, NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi))
        return (int)GetLastError();
    WaitForSingleObject(pi.hProcess, 30000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return 0;
}
