// launcher_test.cpp - Form1's handlers on the form model, as they run in the
// program: routing and capture decide which handler a click reaches, and the
// handlers' changes decide the routing of the next event.
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/form1.h"
#include "tests/unit/expected_calls.h"
#include "tests/unit/fakes.h"

namespace {

using fakes::Log;
using launcher::ButtonRole;
using launcher::Control;
using launcher::FormState;
using launcher::MouseArgs;

struct Launcher {
    fakes::FakeRuntime runtime;
    fakes::FakeSurface surface;
    launcher::Form1 form1{runtime, runtime, runtime};
    launcher::Form form{surface, form1};

    Launcher() { runtime.form = &form; }

    void move(int x, int y) { form.pointerMove({0, 0, x, y}); }
    void click(int x, int y, unsigned button = launcher::LeftButton) {
        form.buttonDown({button, 0, x, y});
        form.buttonUp({button, 0, x, y});
    }
    // What happened to the window itself, repeats folded: hiding a hidden window changes nothing.
    Log windowSteps() const {
        Log steps;
        for (const std::string& s : surface.log) {
            if ((s == "hide" || s == "destroy") && (steps.empty() || steps.back() != s)) steps.push_back(s);
        }
        return steps;
    }
    int count(const std::string& call) const {
        return static_cast<int>(std::count(runtime.log.begin(), runtime.log.end(), call));
    }
};

using Where = std::optional<ButtonRole>; // empty: the background

constexpr int kBannerX = 345, kBannerY = 100;

int centreX(Where w) {
    if (!w) return kBannerX;
    const launcher::Rect r = launcher::pixelRect(launcher::pairOf(*w).normal);
    return r.left + r.width / 2;
}
int centreY(Where w) {
    if (!w) return kBannerY;
    const launcher::Rect r = launcher::pixelRect(launcher::pairOf(*w).normal);
    return r.top + r.height / 2;
}

const ButtonRole kRoles[] = {ButtonRole::Install,           ButtonRole::Exit,
                             ButtonRole::ViewRequirements,  ButtonRole::Readme,
                             ButtonRole::ViewProductManuals, ButtonRole::ViewTrainingVideo,
                             ButtonRole::VisitOurWebSite};

// One letter per pair in kRoles order: N normal, H highlighted, B both shown,
// 0 neither (which must never happen).
std::string pairStates(const launcher::Form& form) {
    std::string s;
    for (ButtonRole role : kRoles) {
        const launcher::ButtonPair p = launcher::pairOf(role);
        const bool n = form.visible(p.normal), h = form.visible(p.highlighted);
        s += n && h ? 'B' : n ? 'N' : h ? 'H' : '0';
    }
    return s;
}

// ---- Hover, through the routing ----

TEST(Launcher, MovesLightButtonsAsThePointerTravels) {
    const Where bg;
    const Where I = ButtonRole::Install, E = ButtonRole::Exit, VR = ButtonRole::ViewRequirements,
                R = ButtonRole::Readme, VPM = ButtonRole::ViewProductManuals, VTV = ButtonRole::ViewTrainingVideo,
                VOWS = ButtonRole::VisitOurWebSite;
    struct Case {
        const char* what;
        std::vector<Where> path;
        const char* states; // Install Exit ViewRequirements Readme ViewProductManuals ViewTrainingVideo VisitOurWebSite
    };
    const Case cases[] = {
        {"as built", {}, "BBBBBBB"},
        {"as built, moves reach only highlighted pictures", {I, E, VR, R, VPM, VTV, VOWS}, "BBBBBBB"},
        {"first move over the background", {bg}, "NNNNNNN"},
        {"onto a button", {bg, R}, "NNNHNNN"},
        {"staying on it", {bg, R, R, R}, "NNNHNNN"},
        {"sweep to the right", {bg, VR, R, VPM, VTV, VOWS}, "NNNNNNH"},
        {"sweep to the left", {bg, VOWS, VTV, VPM, R, VR}, "NNHNNNN"},
        {"a neighbour skipped", {bg, VR, VPM}, "NNHNHNN"},
        {"lower row then upper row", {bg, I, R}, "HNNHNNN"},
        {"across the gap in the lower row", {bg, I, E}, "HHNNNNN"},
        {"upper row leaves the lower row alone", {bg, I, E, VR, R, VPM, VTV, VOWS}, "HHNNNNH"},
        {"background again", {bg, I, E, VR, VOWS, bg}, "NNNNNNN"},
    };
    for (const Case& c : cases) {
        Launcher l;
        for (Where w : c.path) l.move(centreX(w), centreY(w));
        EXPECT_EQ(pairStates(l.form), c.states) << c.what;
    }
}

// ---- Clicks ----

// Six buttons go back to normal on release with the pointer still on them, so
// a second click there reaches the normal picture and does nothing until a move
// lights the button again.
TEST(Launcher, SecondClickWithoutAMoveDoesNothing) {
    struct Case {
        ButtonRole role;
        std::string action;
    };
    const Case cases[] = {
        {ButtonRole::Install, expected::kSetup},
        {ButtonRole::Readme, expected::kReadme},
        {ButtonRole::ViewRequirements, expected::kServerSettings},
        {ButtonRole::ViewTrainingVideo, expected::kVideos},
        {ButtonRole::VisitOurWebSite, expected::kHome},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Launcher l;
        const int x = centreX(c.role), y = centreY(c.role);
        l.move(kBannerX, kBannerY);
        l.move(x, y);
        l.click(x, y);
        EXPECT_EQ(l.count(c.action), 1);
        const Log before = l.runtime.log;
        l.click(x, y, launcher::RightButton);
        EXPECT_EQ(l.runtime.log, before) << "no handler runs at all";
        l.move(x + 1, y);
        l.click(x + 1, y, launcher::MiddleButton);
        EXPECT_EQ(l.count(c.action), 2);
    }
}

// Its press hides the very picture that took it; the release still reaches it,
// opens the page and leaves it lit, so it works click after click.
TEST(Launcher, ProductManualsOpenOnEveryClickWhateverMovesInBetween) {
    Launcher l;
    const int x = centreX(ButtonRole::ViewProductManuals), y = centreY(ButtonRole::ViewProductManuals);
    l.move(kBannerX, kBannerY);
    l.move(x, y);
    const unsigned buttons[] = {launcher::LeftButton, launcher::RightButton, launcher::MiddleButton};
    for (int i = 0; i < 12; ++i) {
        const unsigned button = buttons[i % 3];
        const bool movesWhileHeld = i % 2 == 1, movesAfter = i % 4 >= 2;
        l.form.buttonDown({button, 0, x, y});
        EXPECT_EQ(pairStates(l.form)[4], 'N');
        int releaseX = x, releaseY = y;
        if (movesWhileHeld) {
            l.move(x + 5, y - 3);
            l.move(kBannerX, kBannerY); // off the button: still captured, so no background handler
            releaseX = kBannerX;
            releaseY = kBannerY;
        }
        l.form.buttonUp({button, 0, releaseX, releaseY});
        EXPECT_EQ(l.count(expected::kManuals), i + 1) << "click " << i;
        EXPECT_EQ(pairStates(l.form), "NNNNHNN");
        if (movesAfter) {
            l.move(x, y);
            l.move(x - 20, y + 10);
        } else if (movesWhileHeld) {
            l.move(x, y);
        }
    }
}

// ---- Closing, through the form ----

TEST(Launcher, ExitReleaseEndsTheLauncherWhereverTheReleaseIs) {
    for (bool releaseOutside : {false, true}) {
        Launcher l;
        const int x = centreX(ButtonRole::Exit), y = centreY(ButtonRole::Exit);
        l.move(kBannerX, kBannerY);
        l.move(x, y);
        l.runtime.log.clear();
        l.form.buttonDown({launcher::RightButton, 0, x, y});
        const int rx = releaseOutside ? 5 : x, ry = releaseOutside ? 490 : y;
        if (releaseOutside) l.move(rx, ry);
        l.form.buttonUp({launcher::RightButton, 0, rx, ry});
        EXPECT_EQ(l.form.state(), FormState::Unloaded);
        EXPECT_EQ(l.runtime.log, (Log{"hide Exit1", "show Exit2", "show Exit1", "hide Exit2", "hideForm", "unloadForm",
                                      "hideForm", "unloadForm"}))
            << "the second pair is the Unload handler's";
        EXPECT_EQ(l.windowSteps(), (Log{"hide", "destroy"}));
        EXPECT_EQ(l.surface.log.back(), "destroy");
        const Log after = l.runtime.log;
        l.move(kBannerX, kBannerY);
        l.click(x, y);
        l.form.keyPress(27);
        EXPECT_EQ(l.runtime.log, after);
    }
}

TEST(Launcher, EscWhileAButtonIsHeldEndsWithoutTheAction) {
    Launcher l;
    const int x = centreX(ButtonRole::Install), y = centreY(ButtonRole::Install);
    l.move(kBannerX, kBannerY);
    l.move(x, y);
    l.form.buttonDown({launcher::LeftButton, 0, x, y});
    l.form.keyPress(27);
    l.form.buttonUp({launcher::LeftButton, 0, x, y});
    EXPECT_EQ(l.form.state(), FormState::Unloaded);
    EXPECT_EQ(l.count(expected::kSetup), 0);
    EXPECT_EQ(l.runtime.log.back(), "unloadForm");
    EXPECT_EQ(l.windowSteps(), (Log{"hide", "destroy"}));
}

TEST(Launcher, OtherKeysLeaveTheLauncherOpen) {
    Launcher l;
    for (int code : {0x011B, 13, int{'x'}, 0}) l.form.keyPress(static_cast<std::uint16_t>(code));
    EXPECT_EQ(l.form.state(), FormState::Shown);
    EXPECT_TRUE(l.runtime.log.empty());
}

TEST(Launcher, CloseBoxHidesThenDestroysAndRunsUnloadOnce) {
    Launcher l;
    l.form.closeRequested();
    EXPECT_EQ(l.runtime.log, (Log{"hideForm", "unloadForm"}));
    EXPECT_EQ(l.surface.log, (Log{"hide", "destroy"}));
    EXPECT_EQ(l.form.state(), FormState::Unloaded);
}

// ---- Random input ----

// Whatever the user does, once a handler has set a pair exactly one of its
// pictures shows, and no pair ever shows neither. Each time the launcher closes
// a fresh one is started, so the run also covers every way out.
TEST(Launcher, PairsKeepOnePictureUnderLongRandomInput) {
    std::mt19937 rng(20170325);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const unsigned buttons[] = {launcher::LeftButton, launcher::RightButton, launcher::MiddleButton};

    auto l = std::make_unique<Launcher>();
    std::set<std::string> setPairs;
    std::size_t seen = 0;
    std::map<std::string, int> actions;
    int launches = 1;

    auto account = [&](const Log& log) {
        for (; seen < log.size(); ++seen) {
            const std::string& call = log[seen];
            if (call.rfind("show ", 0) == 0 || call.rfind("hide ", 0) == 0) {
                setPairs.insert(call.substr(5, call.size() - 6)); // name without its 1 or 2
            } else if (call.rfind("shellExecuteA", 0) == 0 || call.rfind("startProcess", 0) == 0) {
                ++actions[call];
            }
        }
    };

    for (int i = 0; i < 200000; ++i) {
        // Half the positions fall on the two rows of buttons, the rest anywhere in and around the window.
        const int x = pick(-20, 709);
        const int y = pick(0, 1) ? pick(320, 486) : pick(-20, 515);
        const MouseArgs args{buttons[pick(0, 2)], static_cast<unsigned>(pick(0, 7)), x, y};
        const int kind = pick(0, 999);
        if (kind < 550) {
            l->form.pointerMove({0, args.shift, x, y});
        } else if (kind < 770) {
            l->form.buttonDown(args);
        } else if (kind < 990) {
            l->form.buttonUp(args);
        } else if (kind < 995) {
            l->form.captureLost();
        } else if (kind < 998) {
            l->form.keyPress(static_cast<std::uint16_t>(pick(0, 1) ? 0x011B : pick(28, 126)));
        } else if (kind < 999) {
            l->form.keyPress(27);
        } else {
            l->form.closeRequested();
        }
        account(l->runtime.log);

        if (l->form.state() == FormState::Unloaded) {
            l = std::make_unique<Launcher>();
            setPairs.clear();
            seen = 0;
            ++launches;
            continue;
        }
        ASSERT_EQ(l->form.state(), FormState::Shown) << "event " << i;
        const std::string states = pairStates(l->form);
        for (std::size_t p = 0; p < std::size(kRoles); ++p) {
            const std::string name = launcher::controlName(launcher::pairOf(kRoles[p]).normal);
            const bool set = setPairs.count(name.substr(0, name.size() - 1)) > 0;
            ASSERT_NE(states[p], '0') << "event " << i << ": " << states;
            if (set) {
                ASSERT_NE(states[p], 'B') << "event " << i << ": " << states;
            }
        }
    }
    // The run means something only if it reached every action and many ways out.
    EXPECT_EQ(actions.size(), 6u);
    for (const auto& [call, n] : actions) EXPECT_GT(n, 10) << call;
    EXPECT_GT(launches, 50);
}

} // namespace
