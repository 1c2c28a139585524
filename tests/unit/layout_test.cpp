// layout_test.cpp - Form1's stored layout: where each picture lands in pixels,
// and the geometry the hover feedback relies on.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/layout.h"

namespace {

using launcher::Control;
using launcher::Rect;

struct Placed {
    Control control;
    Rect pixels;
    int pictureId;
};

// In stacking order, bottom first.
const Placed kExpected[] = {
    {Control::InstallQuorin1, {107, 401, 200, 80}, 101},
    {Control::ViewRequirements1, {0, 325, 138, 60}, 102},
    {Control::ViewProductManuals1, {276, 325, 138, 60}, 103},
    {Control::Readme1, {138, 325, 138, 60}, 104},
    {Control::VisitOurWebSite1, {552, 325, 138, 60}, 105},
    {Control::Exit1, {383, 401, 200, 80}, 106},
    {Control::Exit2, {383, 401, 200, 80}, 107},
    {Control::VisitOurWebSite2, {552, 325, 138, 60}, 108},
    {Control::Readme2, {138, 325, 138, 60}, 109},
    {Control::ViewProductManuals2, {276, 325, 138, 60}, 110},
    {Control::ViewRequirements2, {0, 325, 138, 60}, 111},
    {Control::InstallQuorin2, {107, 401, 200, 80}, 112},
    {Control::ViewTrainingVideo1, {414, 325, 138, 60}, 113},
    {Control::ViewTrainingVideo2, {414, 325, 138, 60}, 114},
};

TEST(Layout, EachControlHasItsPixelRectangleAndPicture) {
    ASSERT_EQ(std::size(kExpected), launcher::kControlCount);
    for (std::size_t i = 0; i < launcher::kControlCount; ++i) {
        const Placed& p = kExpected[i];
        SCOPED_TRACE(launcher::controlName(p.control));
        EXPECT_EQ(launcher::kForm1Controls[i].control, p.control) << "stacking place " << i + 1;
        EXPECT_EQ(launcher::pixelRect(p.control), p.pixels);
        EXPECT_EQ(launcher::kForm1Controls[i].pictureId, p.pictureId);
    }
}

TEST(Layout, ClientAreaIs690By496) {
    EXPECT_EQ(launcher::clientWidthPixels(), 690);
    EXPECT_EQ(launcher::clientHeightPixels(), 496);
}

// A pointer entering across the left or right edge at row height must land on
// a button, and moving along the row must never cross background.
TEST(Layout, UpperRowSpansTheFullWidthWithoutGaps) {
    const Control row[] = {Control::ViewRequirements1, Control::Readme1, Control::ViewProductManuals1,
                           Control::ViewTrainingVideo1, Control::VisitOurWebSite1};
    int x = 0;
    for (Control c : row) {
        const Rect r = launcher::pixelRect(c);
        EXPECT_EQ(r.left, x) << launcher::controlName(c);
        EXPECT_EQ(r.top, 325);
        EXPECT_EQ(r.height, 60);
        x = r.right();
    }
    EXPECT_EQ(x, launcher::clientWidthPixels());
}

TEST(Layout, RoundingKeepsEdgesToTheNearestPixel) {
    struct Case {
        int twips, pixels;
    };
    const Case cases[] = {{0, 0}, {7, 0}, {8, 1}, {15, 1}, {1600, 107}, {4880, 325}, {5750, 383}, {6020, 401},
                          {10350, 690}, {7440, 496}};
    for (const Case& c : cases) EXPECT_EQ(launcher::twipsToPixels(c.twips), c.pixels) << c.twips << " twips";
}

} // namespace
