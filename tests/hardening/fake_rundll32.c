/* fake_rundll32.c - a rundll32.exe left in a download folder by someone else.
 * It opens nothing; it only writes down that it was started. */
#include "planted_marker.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE prev, LPSTR args, int show)
{
    (void)instance; (void)prev; (void)args; (void)show;
    write_planted_marker(NULL);
    return 0;
}
