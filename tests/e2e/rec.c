/* rec.exe - stands in for any program that the launcher (or the shell on its
 * behalf) starts, and writes down how it was started: one "start" line with its
 * command line and working directory, and, when REC_HOLD_MS asks it to stay a
 * while, an "end" line once that time is over. A test that sees the "end" line
 * after the launcher has gone knows the started program outlived it.
 *
 * The log is REC_LOG when set, else rec.log next to this program. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void log_path(char *out, DWORD size)
{
    DWORD n = GetEnvironmentVariableA("REC_LOG", out, size);
    if (n > 0 && n < size)
        return;
    n = GetModuleFileNameA(NULL, out, size);
    char *slash = strrchr(out, '\\');
    if (slash && (DWORD)(slash - out) + 9 < size)
        strcpy(slash + 1, "rec.log");
}

/* One WriteFile per line on a handle opened for appending, so lines of several
 * recorders running at once never interleave. */
static void append_line(const char *line)
{
    char path[MAX_PATH * 4];
    log_path(path, sizeof path);
    HANDLE f = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, NULL);
    if (f == INVALID_HANDLE_VALUE)
        return;
    DWORD written;
    WriteFile(f, line, (DWORD)strlen(line), &written, NULL);
    CloseHandle(f);
}

int WINAPI WinMain(HINSTANCE inst, HINSTANCE prev, LPSTR args, int show)
{
    (void)inst; (void)prev; (void)args;
    char cwd[MAX_PATH * 4];
    char line[MAX_PATH * 12];
    GetCurrentDirectoryA(sizeof cwd, cwd);
    snprintf(line, sizeof line, "start\t%lu\t%d\t%s\t%s\n", GetCurrentProcessId(), show, GetCommandLineA(), cwd);
    append_line(line);

    char hold[32];
    if (GetEnvironmentVariableA("REC_HOLD_MS", hold, sizeof hold) > 0) {
        Sleep((DWORD)atoi(hold));
        snprintf(line, sizeof line, "end\t%lu\n", GetCurrentProcessId());
        append_line(line);
    }
    return 0;
}
