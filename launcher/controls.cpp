// controls.cpp - control names, for messages and tests.
#include "launcher/controls.h"

namespace launcher {

const char* controlName(Control c) {
    static const char* const names[kControlCount] = {
        "InstallQuorin1", "ViewRequirements1", "ViewProductManuals1", "Readme1", "VisitOurWebSite1",
        "Exit1", "Exit2", "VisitOurWebSite2", "Readme2", "ViewProductManuals2",
        "ViewRequirements2", "InstallQuorin2", "ViewTrainingVideo1", "ViewTrainingVideo2",
    };
    return names[indexOf(c)];
}

} // namespace launcher
