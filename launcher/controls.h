// controls.h - the fourteen image controls of Form1 and the seven buttons they
// make, named as the handlers name them.
#pragma once

#include <cstddef>

namespace launcher {

// In stored order: the enumerator's value is the place in the stacking minus
// one, so a later control lies above every earlier one.
enum class Control : unsigned char {
    InstallQuorin1,
    ViewRequirements1,
    ViewProductManuals1,
    Readme1,
    VisitOurWebSite1,
    Exit1,
    Exit2,
    VisitOurWebSite2,
    Readme2,
    ViewProductManuals2,
    ViewRequirements2,
    InstallQuorin2,
    ViewTrainingVideo1,
    ViewTrainingVideo2,
};

constexpr std::size_t kControlCount = 14;

constexpr std::size_t indexOf(Control c) { return static_cast<std::size_t>(c); }

const char* controlName(Control c);

enum class ButtonRole : unsigned char {
    Install,
    Exit,
    ViewRequirements,
    Readme,
    ViewProductManuals,
    ViewTrainingVideo,
    VisitOurWebSite,
};

constexpr std::size_t kButtonCount = 7;

// One menu button: two image controls on the same rectangle, the normal
// picture below and the highlighted one above it.
struct ButtonPair {
    Control normal;
    Control highlighted;
};

constexpr ButtonPair pairOf(ButtonRole role) {
    switch (role) {
    case ButtonRole::Install: return {Control::InstallQuorin1, Control::InstallQuorin2};
    case ButtonRole::Exit: return {Control::Exit1, Control::Exit2};
    case ButtonRole::ViewRequirements: return {Control::ViewRequirements1, Control::ViewRequirements2};
    case ButtonRole::Readme: return {Control::Readme1, Control::Readme2};
    case ButtonRole::ViewProductManuals: return {Control::ViewProductManuals1, Control::ViewProductManuals2};
    case ButtonRole::ViewTrainingVideo: return {Control::ViewTrainingVideo1, Control::ViewTrainingVideo2};
    case ButtonRole::VisitOurWebSite: return {Control::VisitOurWebSite1, Control::VisitOurWebSite2};
    }
    return {Control::InstallQuorin1, Control::InstallQuorin2};
}

} // namespace launcher
