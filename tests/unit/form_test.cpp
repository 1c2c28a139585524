// form_test.cpp - the form run time's model on its own: routing by stacking and
// visibility, repaint requests, mouse capture and the unload rules, with a
// recording window and a recording set of handlers.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/form.h"
#include "tests/unit/fakes.h"

namespace {

using fakes::Log;
using launcher::ButtonRole;
using launcher::Control;
using launcher::Form;
using launcher::FormState;
using launcher::MouseArgs;
using launcher::Rect;

MouseArgs at(int x, int y, unsigned button = 0) { return {button, 0, x, y}; }

class FormTest : public ::testing::Test {
protected:
    fakes::FakeSurface surface;
    fakes::RecordingSink sink;
    Form form{surface, sink};

    std::string moveTo(int x, int y) {
        form.pointerMove(at(x, y));
        return sink.log.empty() ? "nothing" : sink.log.back();
    }
    void hideAll() {
        for (std::size_t i = 0; i < launcher::kControlCount; ++i) form.setVisible(static_cast<Control>(i), false);
        surface.log.clear();
    }
    void clearLogs() {
        sink.log.clear();
        surface.log.clear();
    }
    // A move, a click and Esc over Install: input of every kind.
    void sendEveryInput() {
        form.pointerMove(at(200, 440));
        form.buttonDown(at(200, 440, launcher::LeftButton));
        form.buttonUp(at(200, 440, launcher::LeftButton));
        form.keyPress(27);
    }
};

const ButtonRole kRoles[] = {ButtonRole::Install,           ButtonRole::Exit,
                             ButtonRole::ViewRequirements,  ButtonRole::Readme,
                             ButtonRole::ViewProductManuals, ButtonRole::ViewTrainingVideo,
                             ButtonRole::VisitOurWebSite};

// Each pair alone on the window, in each of its four visibilities: every corner
// pixel inside goes to the upper visible picture, every pixel just outside to
// the background; presses are routed the same way.
TEST_F(FormTest, PointsGoToTheUpperVisiblePictureOfTheirRectangleElseTheBackground) {
    struct Visibility {
        bool normal, highlighted;
    };
    for (ButtonRole role : kRoles) {
        const launcher::ButtonPair pair = launcher::pairOf(role);
        const Rect r = launcher::pixelRect(pair.normal);
        for (Visibility v : {Visibility{true, true}, {true, false}, {false, true}, {false, false}}) {
            hideAll();
            form.setVisible(pair.normal, v.normal);
            form.setVisible(pair.highlighted, v.highlighted);
            const std::string inside = v.highlighted ? launcher::controlName(pair.highlighted)
                                       : v.normal   ? launcher::controlName(pair.normal)
                                                    : "Form1";
            SCOPED_TRACE(std::string(launcher::controlName(pair.normal)) + " visible " + std::to_string(v.normal) +
                         std::to_string(v.highlighted));
            const int inX[] = {r.left, r.right() - 1, r.left, r.right() - 1};
            const int inY[] = {r.top, r.top, r.bottom() - 1, r.bottom() - 1};
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(moveTo(inX[i], inY[i]), "move " + inside) << inX[i] << "," << inY[i];
                form.buttonDown(at(inX[i], inY[i], launcher::LeftButton));
                form.buttonUp(at(inX[i], inY[i], launcher::LeftButton));
                EXPECT_EQ(sink.log[sink.log.size() - 2], "down " + inside + " b1");
                EXPECT_EQ(sink.log.back(), "up " + inside + " b1");
            }
            const int outX[] = {r.left - 1, r.right(), r.left, r.right() - 1};
            const int outY[] = {r.top, r.bottom() - 1, r.top - 1, r.bottom()};
            for (int i = 0; i < 4; ++i) EXPECT_EQ(moveTo(outX[i], outY[i]), "move Form1") << outX[i] << "," << outY[i];
        }
    }
}

// With everything shown, where neighbours meet and where the window ends.
TEST_F(FormTest, AllPicturesShownEdgesBetweenNeighbours) {
    struct Case {
        int x, y;
        const char* target;
    };
    const Case cases[] = {
        {0, 325, "ViewRequirements2"},   {137, 384, "ViewRequirements2"}, {138, 325, "Readme2"},
        {275, 384, "Readme2"},           {276, 325, "ViewProductManuals2"}, {413, 350, "ViewProductManuals2"},
        {414, 350, "ViewTrainingVideo2"}, {551, 350, "ViewTrainingVideo2"}, {552, 350, "VisitOurWebSite2"},
        {689, 384, "VisitOurWebSite2"},  {690, 350, "Form1"},             {-1, 350, "Form1"},
        {0, 324, "Form1"},               {689, 385, "Form1"},             {345, 0, "Form1"},
        {106, 440, "Form1"},             {107, 440, "InstallQuorin2"},    {306, 440, "InstallQuorin2"},
        {307, 440, "Form1"},             {382, 440, "Form1"},             {383, 440, "Exit2"},
        {582, 480, "Exit2"},             {583, 440, "Form1"},             {450, 481, "Form1"},
        {689, 495, "Form1"},
    };
    for (const Case& c : cases) EXPECT_EQ(moveTo(c.x, c.y), std::string("move ") + c.target) << c.x << "," << c.y;
}

TEST_F(FormTest, VisibilityChangesRepaintOnlyTheirRectangleAndOnlyWhenTheyChange) {
    for (std::size_t i = 0; i < launcher::kControlCount; ++i) {
        const Control c = static_cast<Control>(i);
        const Rect r = launcher::pixelRect(c);
        const std::string repaint = "invalidate " + std::to_string(r.left) + "," + std::to_string(r.top) + " " +
                                    std::to_string(r.width) + "x" + std::to_string(r.height);
        surface.log.clear();
        form.setVisible(c, true); // shown since the window was built
        form.setVisible(c, false);
        form.setVisible(c, false);
        EXPECT_TRUE(!form.visible(c));
        form.setVisible(c, true);
        form.setVisible(c, true);
        EXPECT_TRUE(form.visible(c));
        EXPECT_EQ(surface.log, (Log{repaint, repaint})) << launcher::controlName(c);
    }
    EXPECT_TRUE(sink.log.empty());
}

// ---- Capture ----

TEST_F(FormTest, FirstPressTakesEverythingUntilTheLastButtonIsUp) {
    form.buttonDown(at(200, 440, launcher::LeftButton)); // Install
    form.pointerMove(at(10, 10));                        // banner
    form.pointerMove(at(-50, 700));                      // outside the window
    form.buttonDown(at(600, 350, launcher::RightButton)); // over Visit Our Website
    form.buttonUp(at(600, 350, launcher::LeftButton));
    form.pointerMove(at(300, 350));
    EXPECT_EQ(surface.log, (Log{"capture on"})) << "held until the last button is up";
    form.buttonUp(at(10, 10, launcher::RightButton));
    EXPECT_EQ(surface.log, (Log{"capture on", "capture off"}));
    form.pointerMove(at(10, 10));
    form.pointerMove(at(600, 350));
    EXPECT_EQ(sink.log, (Log{"down InstallQuorin2 b1", "move InstallQuorin2", "move InstallQuorin2",
                             "down InstallQuorin2 b2", "up InstallQuorin2 b1", "move InstallQuorin2",
                             "up InstallQuorin2 b2", "move Form1", "move VisitOurWebSite2"}));
}

TEST_F(FormTest, PressedPictureHiddenWhileHeldStillGetsTheRelease) {
    form.buttonDown(at(300, 350, launcher::MiddleButton));
    form.setVisible(Control::ViewProductManuals2, false);
    form.pointerMove(at(300, 350));
    form.buttonUp(at(300, 350, launcher::MiddleButton));
    form.pointerMove(at(300, 350));
    EXPECT_EQ(sink.log, (Log{"down ViewProductManuals2 b4", "move ViewProductManuals2", "up ViewProductManuals2 b4",
                             "move ViewProductManuals1"}));
}

TEST_F(FormTest, PressOnTheBackgroundKeepsTheBackground) {
    form.buttonDown(at(10, 10, launcher::LeftButton));
    form.pointerMove(at(200, 440));
    form.buttonUp(at(200, 440, launcher::LeftButton));
    form.pointerMove(at(200, 440));
    EXPECT_EQ(sink.log, (Log{"down Form1 b1", "move Form1", "up Form1 b1", "move InstallQuorin2"}));
}

TEST_F(FormTest, LostCaptureEndsTheHoldAndTheNextPressCapturesAfresh) {
    form.buttonDown(at(200, 440, launcher::LeftButton));
    form.captureLost();
    form.pointerMove(at(10, 10));
    form.buttonUp(at(10, 10, launcher::LeftButton));
    form.buttonDown(at(450, 440, launcher::RightButton));
    form.pointerMove(at(10, 10));
    EXPECT_EQ(sink.log, (Log{"down InstallQuorin2 b1", "move Form1", "up Form1 b1", "down Exit2 b2", "move Exit2"}));
    EXPECT_EQ(surface.log, (Log{"capture on", "capture on"}));
}

// While a button is held the window system does not ask the window for the
// pointer's shape; each move sets it by the rule that holds everywhere: the
// hand over a visible picture, the arrow elsewhere. Once the last button is
// up the window system asks again, and moves set nothing.
TEST(FormPointer, WhileAButtonIsHeldEveryMoveSetsTheShape) {
    struct Point {
        int x, y;
    };
    struct Case {
        const char* what;
        Point press;
        std::vector<Point> moves;
        Log shapes;
    };
    const Case cases[] = {
        {"from Install onto the banner, out of the window, onto Readme", {200, 440},
         {{345, 100}, {-50, 700}, {200, 350}}, {"arrow", "arrow", "hand"}},
        {"from the ground onto Readme, then the band", {50, 440}, {{200, 350}, {345, 393}}, {"hand", "arrow"}},
        {"within the pressed picture, hidden by its own press", {345, 350}, {{345, 350}, {300, 360}},
         {"hand", "hand"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakes::FakeSurface surface;
        fakes::RecordingSink sink;
        Form form{surface, sink};
        form.buttonDown(at(c.press.x, c.press.y, launcher::LeftButton));
        // A press handler changes pictures (View Product Manuals' hides its
        // upper one): the shape follows the visibility at each move.
        form.setVisible(Control::ViewProductManuals2, false);
        for (Point p : c.moves) form.pointerMove(at(p.x, p.y));
        EXPECT_EQ(surface.pointers, c.shapes);
        form.buttonUp(at(c.press.x, c.press.y, launcher::LeftButton));
        form.pointerMove(at(345, 100));
        form.pointerMove(at(200, 440));
        EXPECT_EQ(surface.pointers, c.shapes) << "moves after the release";
    }
}

// ---- Hiding and unloading ----

TEST_F(FormTest, KeysReachTheHandlerWithTheirWholeCode) {
    form.keyPress(0x011B);
    form.keyPress(27);
    EXPECT_EQ(sink.log, (Log{"key 283", "key 27"}));
}

TEST_F(FormTest, CloseRequestRaisesUnloadOnceThenDestroys) {
    sink.onUnload = [&](bool&) { EXPECT_EQ(form.state(), FormState::Unloading); };
    form.closeRequested();
    EXPECT_EQ(sink.log, (Log{"unload cancel=false"}));
    EXPECT_EQ(surface.log, (Log{"destroy"}));
    EXPECT_EQ(form.state(), FormState::Unloaded);
}

TEST_F(FormTest, UnloadFromAHandlerHidesFirstAndNothingFollowsTheDestroy) {
    sink.onMouseUp = [&] {
        form.hide();
        form.unload();
    };
    form.buttonDown(at(450, 440, launcher::LeftButton));
    form.buttonUp(at(450, 440, launcher::LeftButton));
    EXPECT_EQ(sink.log, (Log{"down Exit2 b1", "up Exit2 b1", "unload cancel=false"}));
    ASSERT_FALSE(surface.log.empty());
    EXPECT_EQ(surface.log.back(), "destroy") << "no capture release or repaint on a destroyed window";
    EXPECT_EQ(std::count(surface.log.begin(), surface.log.end(), "destroy"), 1);
    EXPECT_LT(std::find(surface.log.begin(), surface.log.end(), "hide") - surface.log.begin(),
              std::find(surface.log.begin(), surface.log.end(), "destroy") - surface.log.begin());
    EXPECT_EQ(form.state(), FormState::Unloaded);
}

// Whatever the Unload handler or the user does meanwhile, an unload under way
// is neither repeated nor interrupted, and no event gets through.
TEST_F(FormTest, RequestsAndEventsDuringTheUnloadHaveNoEffect) {
    sink.onUnload = [&](bool&) {
        form.hide();
        form.unload();
        form.closeRequested();
        sendEveryInput();
        EXPECT_EQ(form.state(), FormState::Unloading);
    };
    form.closeRequested();
    EXPECT_EQ(sink.log, (Log{"unload cancel=false"}));
    EXPECT_EQ(surface.log, (Log{"hide", "destroy"}));
}

TEST_F(FormTest, HiddenWindowTakesNoInputButStillUnloadsOnce) {
    form.hide();
    EXPECT_EQ(form.state(), FormState::Hidden);
    form.hide();
    sendEveryInput();
    EXPECT_TRUE(sink.log.empty());
    form.unload();
    EXPECT_EQ(sink.log, (Log{"unload cancel=false"}));
    EXPECT_EQ(surface.log.back(), "destroy");
}

TEST_F(FormTest, UnloadedWindowIgnoresEverything) {
    form.closeRequested();
    clearLogs();
    form.closeRequested();
    form.unload();
    form.hide();
    sendEveryInput();
    EXPECT_TRUE(sink.log.empty());
    EXPECT_TRUE(surface.log.empty());
    EXPECT_EQ(form.state(), FormState::Unloaded);
}

// A failure in a handler shows the run time's error box, under which the
// window must stand still: the mouse is let go, so that the box can be
// clicked, and no input or close request reaches a handler again.
TEST_F(FormTest, HaltedFromAReleaseHandlerLetsTheMouseGoAndTakesNothingMore) {
    sink.onMouseUp = [&] { form.halt(); };
    form.buttonDown(at(600, 350, launcher::LeftButton)); // Visit Our Website
    form.buttonUp(at(600, 350, launcher::LeftButton));
    EXPECT_EQ(form.state(), FormState::Halted);
    EXPECT_EQ(surface.log, (Log{"capture on", "capture off"}));
    clearLogs();
    sink.onMouseUp = nullptr;
    form.buttonDown(at(200, 440, launcher::LeftButton));
    form.pointerMove(at(10, 10));
    form.buttonUp(at(10, 10, launcher::LeftButton));
    sendEveryInput();
    form.closeRequested();
    form.unload();
    form.hide();
    form.halt();
    EXPECT_TRUE(sink.log.empty()) << sink.log.front();
    EXPECT_TRUE(surface.log.empty()) << surface.log.front();
    EXPECT_TRUE(surface.pointers.empty());
    EXPECT_EQ(form.state(), FormState::Halted);
}

} // namespace
