/* Quorin\setup.exe of the sample installation set: stands in for the
 * product's own setup program, so that Install has something to start. */
#include <windows.h>

int WINAPI WinMain(HINSTANCE inst, HINSTANCE prev, LPSTR args, int show)
{
    (void)inst; (void)prev; (void)args; (void)show;
    MessageBoxW(NULL,
                L"This program stands in for the Quorin setup program of the installation set.\n\n"
                L"The real set carries the product's own setup here.",
                L"Quorin Setup (sample)", MB_OK | MB_ICONINFORMATION);
    return 0;
}
