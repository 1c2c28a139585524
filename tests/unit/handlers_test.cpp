// handlers_test.cpp - every pointer handler of Form1, reached through its event
// entry points, against the change lists and actions the launcher must perform.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "launcher/form1.h"
#include "tests/unit/expected_calls.h"
#include "tests/unit/fakes.h"

namespace {

using fakes::FakeRuntime;
using fakes::Log;
using launcher::Control;
using launcher::Form1;
using launcher::MouseArgs;
using launcher::Target;

// Drives each Form1 handler directly and compares the fake runtime's call log, in order, with the
// log expected for that control and event. The table of cases is turned into a lookup, every
// control and event pair is then played with several mouse arguments, and a pair without an entry
// must log nothing. The remaining tests look inside the logged strings, repeat a click on one
// form, and call the key and unload handlers. Apart from that repeated click, every run builds a
// new runtime and form, so no log carries over.
enum class Event { Move, Down, Up };

const char* eventName(Event e) { return e == Event::Move ? "MouseMove" : e == Event::Down ? "MouseDown" : "MouseUp"; }

struct HandlerCase {
    Target target; // empty: the window's background
    Event event;
    // The complete log, in call order. It is compared whole, so an extra, missing or swapped call
    // fails the case.
    Log calls;
};

// Every handler that exists. Any other control and event pair has none.
const HandlerCase kHandlers[] = {
    // Hover.
    {Control::ViewRequirements1, Event::Move,
     {"hide ViewRequirements1", "show ViewRequirements2", "show Readme1", "hide Readme2"}},
    {Control::Readme1, Event::Move,
     {"hide Readme1", "show Readme2", "show ViewRequirements1", "hide ViewRequirements2", "show ViewProductManuals1",
      "hide ViewProductManuals2"}},
    {Control::ViewProductManuals1, Event::Move,
     {"hide ViewProductManuals1", "show ViewProductManuals2", "show Readme1", "hide Readme2",
      "show ViewTrainingVideo1", "hide ViewTrainingVideo2"}},
    {Control::ViewTrainingVideo1, Event::Move,
     {"hide ViewTrainingVideo1", "show ViewTrainingVideo2", "show ViewProductManuals1", "hide ViewProductManuals2",
      "show VisitOurWebSite1", "hide VisitOurWebSite2"}},
    {Control::VisitOurWebSite1, Event::Move,
     {"hide VisitOurWebSite1", "show VisitOurWebSite2", "show ViewTrainingVideo1", "hide ViewTrainingVideo2"}},
    {Control::InstallQuorin1, Event::Move, {"hide InstallQuorin1", "show InstallQuorin2"}},
    {Control::Exit1, Event::Move, {"hide Exit1", "show Exit2"}},
    {std::nullopt, Event::Move,
     {"show Readme1", "hide Readme2", "show InstallQuorin1", "hide InstallQuorin2", "show Exit1", "hide Exit2",
      "show ViewRequirements1", "hide ViewRequirements2", "show ViewTrainingVideo1", "hide ViewTrainingVideo2",
      "show ViewProductManuals1", "hide ViewProductManuals2", "show VisitOurWebSite1", "hide VisitOurWebSite2"}},

    // Press and release, then the action.
    {Control::InstallQuorin2, Event::Down, {"hide InstallQuorin1", "show InstallQuorin2"}},
    {Control::InstallQuorin2, Event::Up,
     {"show InstallQuorin1", "hide InstallQuorin2", "windowHandle", expected::kSetup}},
    {Control::Exit2, Event::Down, {"hide Exit1", "show Exit2"}},
    {Control::Exit2, Event::Up, {"show Exit1", "hide Exit2", "hideForm", "unloadForm"}},
    {Control::ViewRequirements2, Event::Down, {"hide ViewRequirements1", "show ViewRequirements2"}},
    {Control::ViewRequirements2, Event::Up,
     {"show ViewRequirements1", "hide ViewRequirements2", "windowHandle", expected::kServerSettings}},
    {Control::Readme2, Event::Down, {"hide Readme1", "show Readme2"}},
    {Control::Readme2, Event::Up, {"show Readme1", "hide Readme2", "windowHandle", expected::kReadme}},
    {Control::ViewProductManuals2, Event::Down, {"show ViewProductManuals1", "hide ViewProductManuals2"}},
    {Control::ViewProductManuals2, Event::Up,
     {"hide ViewProductManuals1", "show ViewProductManuals2", expected::kManuals}},
    {Control::ViewTrainingVideo2, Event::Down, {"hide ViewTrainingVideo1", "show ViewTrainingVideo2"}},
    {Control::ViewTrainingVideo2, Event::Up, {"show ViewTrainingVideo1", "hide ViewTrainingVideo2", expected::kVideos}},
    {Control::VisitOurWebSite2, Event::Down, {"hide VisitOurWebSite1", "show VisitOurWebSite2"}},
    {Control::VisitOurWebSite2, Event::Up, {"show VisitOurWebSite1", "hide VisitOurWebSite2", expected::kHome}},
};

// None of these may make a difference: not the button, not the keys, not where.
const MouseArgs kArgVariants[] = {
    {launcher::LeftButton, 0, 10, 340},
    {launcher::RightButton, launcher::ShiftKey, 0, 0},
    {launcher::MiddleButton, launcher::CtrlKey | launcher::AltKey, -40, 900},
    {launcher::LeftButton | launcher::RightButton, launcher::ShiftKey | launcher::CtrlKey, 689, 495},
};

// Plays one event on a new Form1 and returns what it logged. The one fake fills all three
// constructor arguments, so visibility changes and actions land in a single log and their relative
// order can be checked.
Log run(Target target, Event event, const MouseArgs& args) {
    FakeRuntime runtime;
    Form1 form1(runtime, runtime, runtime);
    // Calling through the interface exercises the same entry points that an event source holding
    // only an EventSink would use.
    launcher::EventSink& sink = form1;
    switch (event) {
    case Event::Move: sink.mouseMove(target, args); break;
    case Event::Down: sink.mouseDown(target, args); break;
    case Event::Up: sink.mouseUp(target, args); break;
    }
    return runtime.log;
}

TEST(Handlers, EveryControlAndEventMakesExactlyItsChangesAndAction) {
    // The key uses -1 for the background, which cannot clash with a control because the loop below
    // counts controls from 0. The values point into kHandlers, which outlives the map.
    std::map<std::pair<int, Event>, const HandlerCase*> byKey;
    for (const HandlerCase& h : kHandlers) byKey[{h.target ? static_cast<int>(*h.target) : -1, h.event}] = &h;
    // A repeated key overwrites the earlier entry and leaves the map smaller than the table, so
    // comparing sizes exposes duplicates.
    ASSERT_EQ(byKey.size(), std::size(kHandlers)) << "a handler is listed twice";

    for (int t = -1; t < static_cast<int>(launcher::kControlCount); ++t) {
        const Target target = t < 0 ? Target{} : Target{static_cast<Control>(t)};
        for (Event event : {Event::Move, Event::Down, Event::Up}) {
            const auto found = byKey.find({t, event});
            // A pair missing from the table expects an empty log, so adding a handler without
            // adding its entry here fails.
            const Log want = found == byKey.end() ? Log{} : found->second->calls;
            for (const MouseArgs& args : kArgVariants) {
                EXPECT_EQ(run(target, event, args), want)
                    << fakes::targetName(target) << "_" << eventName(event) << " button " << args.button << " shift "
                    << args.shift << " at " << args.x << "," << args.y;
            }
        }
    }
}

// The addresses are ours to choose, within the form the URL handler needs.
TEST(Handlers, WebCommandLinesHaveTheFormTheUrlHandlerNeeds) {
    const std::string prefix = "rundll32 url.dll FileProtocolHandler ";
    // Guards the literal, trailing space included: 9 characters for the first word and its space,
    // 8 for the second and 20 for the third make 37.
    ASSERT_EQ(prefix.size(), 37u);
    std::map<Control, std::string> address;
    for (Control c : {Control::ViewProductManuals2, Control::ViewTrainingVideo2, Control::VisitOurWebSite2}) {
        const Log log = run(c, Event::Up, kArgVariants[0]);
        // Two picture changes come first, then the command, which is why the last entry is the one
        // taken apart.
        ASSERT_EQ(log.size(), 3u);
        const std::string& call = log.back();
        ASSERT_EQ(call.rfind("startProcess '", 0), 0u) << call;
        ASSERT_EQ(call.substr(call.size() - 3), "' 2") << call;
        // Strips the 14 characters of "startProcess '" and the 3 of "' 2", 17 in all, leaving the
        // bare command line. The two assertions above guarantee that both ends are there.
        const std::string line = call.substr(14, call.size() - 17);
        SCOPED_TRACE(line);
        EXPECT_EQ(line.substr(0, prefix.size()), prefix);
        // The prefix already holds all three spaces, so this also proves that the address has
        // none.
        EXPECT_EQ(std::count(line.begin(), line.end(), ' '), 3);
        EXPECT_EQ(line.find('"'), std::string::npos);
        address[c] = line.substr(prefix.size());
        EXPECT_EQ(address[c].rfind("https://", 0), 0u);
    }
    const std::string home = address[Control::VisitOurWebSite2];
    EXPECT_EQ(home.find('/', 8), std::string::npos) << "the home page has no path, not even a slash";
    EXPECT_EQ(home.find('?'), std::string::npos);
    EXPECT_EQ(address[Control::ViewProductManuals2],
              home + "/support/documents/quorin_online_help/quorin_online_help.htm");
    const std::string video = address[Control::ViewTrainingVideo2];
    // The first slash after the scheme ends the host, so everything from it on is path and query.
    const std::size_t path = video.find('/', 8);
    ASSERT_NE(path, std::string::npos);
    const std::string query = video.substr(path);
    EXPECT_EQ(query.rfind("/playlist?list=", 0), 0u) << query;
    // "/playlist?list=" is 15 characters long, so the rest is the list's id.
    const std::string id = query.substr(15);
    EXPECT_FALSE(id.empty());
    // None of these delimiters may occur, which rules out a second parameter, a further path or a
    // fragment after the id.
    EXPECT_EQ(id.find_first_of("&=?#/"), std::string::npos) << id;
}

// The owner is whatever the window is now, not what it was at an earlier click.
TEST(Handlers, ShellOpenAsksForTheWindowHandleEachTime) {
    FakeRuntime runtime;
    Form1 form1(runtime, runtime, runtime);
    form1.mouseUp(Control::Readme2, kArgVariants[0]);
    runtime.handle = 0x5150;
    form1.mouseUp(Control::Readme2, kArgVariants[0]);
    const std::string file = " op=null file=.\\Quorin\\Readme.htm params=null dir=null show=1";
    // Each release logs four calls: show, hide, windowHandle, shellExecuteA. The two opens
    // therefore sit at indexes 3 and 7. The first owner, 7, is the handle the fake starts with.
    EXPECT_EQ(runtime.log[3], "shellExecuteA owner=7" + file);
    // 20816 is 0x5150 in decimal. A handle cached at the first click would show 7 here again.
    EXPECT_EQ(runtime.log[7], "shellExecuteA owner=20816" + file);
}

// ---- Keys and unloading ----

struct KeyCase {
    std::uint16_t code;
    bool closes;
};

TEST(Closing, OnlyTheWholeEscCodeClosesAndTheCodeIsLeftAsItCame) {
    // 0x011B and 0xFF1B have 27 in the low byte and 0x1B00 has it in the high byte, so a
    // comparison of one byte alone would wrongly close on some of them. 26 and 28 check the values
    // on either side.
    const KeyCase cases[] = {
        {27, true}, {0x011B, false}, {0x1B00, false}, {0xFF1B, false}, {0, false},
        {13, false}, {'q', false}, {26, false}, {28, false}, {0xFFFF, false},
    };
    for (const KeyCase& k : cases) {
        FakeRuntime runtime;
        Form1 form1(runtime, runtime, runtime);
        // The table entry is const, so the handler gets a writable copy, and comparing the two
        // afterwards shows whether it was changed.
        std::uint16_t code = k.code;
        form1.keyPress(code);
        EXPECT_EQ(code, k.code);
        EXPECT_EQ(runtime.log, (k.closes ? Log{"hideForm", "unloadForm"} : Log{})) << "key code " << k.code;
    }
}

TEST(Closing, UnloadHidesRequestsTheUnloadAndNeverCancels) {
    // Both starting values are needed: a handler that always wrote false would go unnoticed if
    // only false were tried.
    for (bool cancelIn : {false, true}) {
        FakeRuntime runtime;
        Form1 form1(runtime, runtime, runtime);
        bool cancel = cancelIn;
        form1.unload(cancel);
        EXPECT_EQ(cancel, cancelIn) << "the flag is not written";
        // No form is attached to the runtime here, so the unload request is just recorded and the
        // pair of calls appears once.
        EXPECT_EQ(runtime.log, (Log{"hideForm", "unloadForm"}));
    }
}

} // namespace
