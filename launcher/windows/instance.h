// instance.h - recognising another running launcher.
#pragma once

namespace launcher::win {

// Claims the launcher's name for this session at start. Of several launchers
// started at the same moment exactly one wins; the others see a previous
// instance. The winner holds the name until the process ends.
bool claimSingleInstance();

} // namespace launcher::win
