/* resource_ids.h - numbers shared by setup.rc and the C++ code. Plain #defines
 * so that windres can read the file too. */
#ifndef LAUNCHER_ASSETS_RESOURCE_IDS_H
#define LAUNCHER_ASSETS_RESOURCE_IDS_H

/* Icon group 1 is the program file's icon and the window's; Windows shows the
 * first icon group as the file's icon, so nothing may sort before it. */
#define IDI_WINDOW 1
/* The hand pointer, stored as an icon: its active point is the centre.
 * (Not IDI_HAND: windows.h has that name for a system icon.) */
#define IDI_HAND_POINTER 2
/* The six images of icon group 1, numbered explicitly. */
#define IDI_WINDOW_IMAGE_FIRST 30001
/* The one image of the hand's icon group, clear of the window icon's. */
#define IDI_HAND_IMAGE 30101

#define IDB_BANNER 100
/* The fourteen button pictures: IDB_CONTROL_BASE + place in the stacking
 * (1 = bottom, 14 = top), so 101 is InstallQuorin1 and 114 ViewTrainingVideo2. */
#define IDB_CONTROL_BASE 100

#endif
