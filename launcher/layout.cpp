// layout.cpp - the stored layout of Form1.
#include "launcher/layout.h"

#include "launcher/assets/resource_ids.h"

namespace launcher {

const WindowLayout kForm1Window = {
    u"Tamberlode 2017 Setup",
    10350,
    7440,
    0xFFFFFF,
    IDB_BANNER,
};

namespace {
constexpr int picture(Control c) { return IDB_CONTROL_BASE + 1 + static_cast<int>(c); }
constexpr ControlLayout entry(Control c, int left, int top, int width, int height) {
    return {c, {left, top, width, height}, picture(c)};
}
} // namespace

const std::array<ControlLayout, kControlCount> kForm1Controls = {{
    entry(Control::InstallQuorin1, 1600, 6020, 3000, 1200),
    entry(Control::ViewRequirements1, 0, 4880, 2070, 900),
    entry(Control::ViewProductManuals1, 4140, 4880, 2070, 900),
    entry(Control::Readme1, 2070, 4880, 2070, 900),
    entry(Control::VisitOurWebSite1, 8280, 4880, 2070, 900),
    entry(Control::Exit1, 5750, 6020, 3000, 1200),
    entry(Control::Exit2, 5750, 6020, 3000, 1200),
    entry(Control::VisitOurWebSite2, 8280, 4880, 2070, 900),
    entry(Control::Readme2, 2070, 4880, 2070, 900),
    entry(Control::ViewProductManuals2, 4140, 4880, 2070, 900),
    entry(Control::ViewRequirements2, 0, 4880, 2070, 900),
    entry(Control::InstallQuorin2, 1600, 6020, 3000, 1200),
    entry(Control::ViewTrainingVideo1, 6210, 4880, 2070, 900),
    entry(Control::ViewTrainingVideo2, 6210, 4880, 2070, 900),
}};

int twipsToPixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

Rect toPixels(const Rect& t) {
    const int left = twipsToPixels(t.left);
    const int top = twipsToPixels(t.top);
    // Round both edges rather than the size, so neighbours stay edge to edge.
    return {left, top, twipsToPixels(t.right()) - left, twipsToPixels(t.bottom()) - top};
}

Rect pixelRect(Control c) {
    return toPixels(kForm1Controls[indexOf(c)].twips);
}

int clientWidthPixels() { return twipsToPixels(kForm1Window.clientWidthTwips); }
int clientHeightPixels() { return twipsToPixels(kForm1Window.clientHeightTwips); }

} // namespace launcher
