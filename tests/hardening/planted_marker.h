/* planted_marker.h - how a planted stand-in gives itself away: it appends one
 * line, "<its own path>\t<the command line of the process it ran in>", to
 * planted.log beside itself. A test that finds the file knows the loader or
 * the process start took the planted file over the real one. */
#pragma once
#include <windows.h>
#include <string.h>

static void write_planted_marker(HMODULE self)
{
    char own[MAX_PATH], path[MAX_PATH + 16], line[MAX_PATH * 4];
    DWORD n = GetModuleFileNameA(self, own, sizeof own);
    if (n == 0 || n >= sizeof own)
        return;
    strcpy(path, own);
    char *slash = strrchr(path, '\\');
    strcpy(slash ? slash + 1 : path, "planted.log");
    const char *cmdline = GetCommandLineA();
    size_t a = strlen(own), b = strlen(cmdline);
    if (a + b + 3 > sizeof line)
        b = sizeof line - a - 3;
    memcpy(line, own, a);
    line[a] = '\t';
    memcpy(line + a + 1, cmdline, b);
    line[a + 1 + b] = '\n';
    HANDLE f = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, NULL);
    if (f == INVALID_HANDLE_VALUE)
        return;
    DWORD written;
    WriteFile(f, line, (DWORD)(a + 2 + b), &written, NULL);
    CloseHandle(f);
}
