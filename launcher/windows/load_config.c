/* load_config.c - the program's load configuration. Its one setting that
 * matters: DLLs that Windows' own DLLs import are looked for in system32
 * only, never in the folder the launcher was started from (a download
 * folder, say). The linker leaves the directory entry that points here
 * empty; tools/link/finish_pe_header.py fills it in after the link. */
#include <windows.h>

/* The 32-bit layout up to the SafeSEH fields. windows.h here still calls
 * DependentLoadFlags "Reserved1", so the structure is spelled out. */
typedef struct {
    DWORD Size;
    DWORD TimeDateStamp;
    WORD MajorVersion;
    WORD MinorVersion;
    DWORD GlobalFlagsClear;
    DWORD GlobalFlagsSet;
    DWORD CriticalSectionDefaultTimeout;
    DWORD DeCommitFreeBlockThreshold;
    DWORD DeCommitTotalFreeThreshold;
    DWORD LockPrefixTable;
    DWORD MaximumAllocationSize;
    DWORD VirtualMemoryThreshold;
    DWORD ProcessHeapFlags;
    DWORD ProcessAffinityMask;
    WORD CSDVersion;
    WORD DependentLoadFlags;
    DWORD EditList;
    DWORD SecurityCookie;
    DWORD SEHandlerTable;
    DWORD SEHandlerCount;
} LoadConfig32;

_Static_assert(sizeof(LoadConfig32) == 0x48, "the 32-bit load configuration is 72 bytes");

/* The name the loader's documentation gives it; newer linkers find it by
 * this name themselves. */
const LoadConfig32 _load_config_used = {
    .Size = sizeof(LoadConfig32),
    .DependentLoadFlags = LOAD_LIBRARY_SEARCH_SYSTEM32,
};
