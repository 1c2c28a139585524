// form1.cpp - Form1's handlers. Each is a short straight run of visibility
// changes and at most one action; none reads the event's arguments.
#include "launcher/form1.h"

#include "launcher/actions.h"
#include "launcher/texts.h"

namespace launcher {

using R = ButtonRole;

Form1::Form1(Runtime& runtime, Shell& shell, Registry& registry)
    : runtime_(runtime), shell_(shell), registry_(registry) {}

void Form1::ShowHighlighted(ButtonRole role) {
    const ButtonPair pair = pairOf(role);
    runtime_.setVisible(pair.normal, false);
    runtime_.setVisible(pair.highlighted, true);
}

void Form1::ShowNormal(ButtonRole role) {
    const ButtonPair pair = pairOf(role);
    runtime_.setVisible(pair.normal, true);
    runtime_.setVisible(pair.highlighted, false);
}

// ---- Start-up ----

void Form1::Form_Initialize() {
    SingleInstanceGuard();
    // Folder first, then name: as arguments of one call their order would be the compiler's.
    const std::u16string folder = runtime_.appPath();
    const std::u16string exeName = runtime_.appExeName();
    CompatibilityLookup(LauncherPath(folder, exeName));
}

void Form1::SingleInstanceGuard() {
    if (runtime_.previousInstance()) {
        runtime_.messageBox(texts::kAlreadyRunningPrompt, texts::kMbIconError, texts::kAlreadyRunningTitle);
        runtime_.endProgram();
    }
}

// Opens (creating it if need be) the compatibility assistant's key and reads
// the launcher's own entry. Nothing is done with what it finds.
void Form1::CompatibilityLookup(const std::u16string& launcherPath) {
    Registry::Key key = 0;
    const AnsiText subKey = runtime_.toAnsi(texts::kCompatibilityKey);
    if (registry_.createKeyA(Registry::kCurrentUser, subKey.c_str(), key) != 0) {
        return;
    }
    const AnsiText valueName = runtime_.toAnsi(launcherPath);
    std::uint32_t type = 4; // REG_DWORD
    std::uint32_t data = 0;
    std::uint32_t size = sizeof data;
    registry_.queryValueExA(key, valueName.c_str(), &type, &data, &size);
    registry_.closeKey(key);
}

// ---- Hover ----

void Form1::Form_MouseMove() {
    ShowNormal(R::Readme);
    ShowNormal(R::Install);
    ShowNormal(R::Exit);
    ShowNormal(R::ViewRequirements);
    ShowNormal(R::ViewTrainingVideo);
    ShowNormal(R::ViewProductManuals);
    ShowNormal(R::VisitOurWebSite);
}

void Form1::ViewRequirements1_MouseMove() {
    ShowHighlighted(R::ViewRequirements);
    ShowNormal(R::Readme);
}

void Form1::Readme1_MouseMove() {
    ShowHighlighted(R::Readme);
    ShowNormal(R::ViewRequirements);
    ShowNormal(R::ViewProductManuals);
}

void Form1::ViewProductManuals1_MouseMove() {
    ShowHighlighted(R::ViewProductManuals);
    ShowNormal(R::Readme);
    ShowNormal(R::ViewTrainingVideo);
}

void Form1::ViewTrainingVideo1_MouseMove() {
    ShowHighlighted(R::ViewTrainingVideo);
    ShowNormal(R::ViewProductManuals);
    ShowNormal(R::VisitOurWebSite);
}

void Form1::VisitOurWebSite1_MouseMove() {
    ShowHighlighted(R::VisitOurWebSite);
    ShowNormal(R::ViewTrainingVideo);
}

void Form1::InstallQuorin1_MouseMove() { ShowHighlighted(R::Install); }

void Form1::Exit1_MouseMove() { ShowHighlighted(R::Exit); }

// ---- Press and release ----

void Form1::InstallQuorin2_MouseDown() { ShowHighlighted(R::Install); }

void Form1::InstallQuorin2_MouseUp() {
    ShowNormal(R::Install);
    ShellOpen(runtime_, shell_, texts::kSetupProgram);
}

void Form1::Exit2_MouseDown() { ShowHighlighted(R::Exit); }

void Form1::Exit2_MouseUp() {
    ShowNormal(R::Exit);
    CloseLauncher();
}

void Form1::ViewRequirements2_MouseDown() { ShowHighlighted(R::ViewRequirements); }

void Form1::ViewRequirements2_MouseUp() {
    ShowNormal(R::ViewRequirements);
    ShellOpen(runtime_, shell_, texts::kServerSettings);
}

void Form1::Readme2_MouseDown() { ShowHighlighted(R::Readme); }

void Form1::Readme2_MouseUp() {
    ShowNormal(R::Readme);
    ShellOpen(runtime_, shell_, texts::kReadme);
}

// This pair is set the other way round from the rest: the press shows the
// normal picture and the release the highlighted one, so the button stays lit
// after a click and the next click reaches it again without a move.
void Form1::ViewProductManuals2_MouseDown() { ShowNormal(R::ViewProductManuals); }

void Form1::ViewProductManuals2_MouseUp() {
    ShowHighlighted(R::ViewProductManuals);
    UrlOpen(runtime_, texts::kOnlineManuals);
}

void Form1::ViewTrainingVideo2_MouseDown() { ShowHighlighted(R::ViewTrainingVideo); }

void Form1::ViewTrainingVideo2_MouseUp() {
    ShowNormal(R::ViewTrainingVideo);
    UrlOpen(runtime_, texts::kTrainingVideos);
}

void Form1::VisitOurWebSite2_MouseDown() { ShowHighlighted(R::VisitOurWebSite); }

void Form1::VisitOurWebSite2_MouseUp() {
    ShowNormal(R::VisitOurWebSite);
    UrlOpen(runtime_, texts::kHomePage);
}

// ---- Closing ----

void Form1::CloseLauncher() {
    runtime_.hideForm();
    runtime_.unloadForm();
}

void Form1::Form_KeyPress(std::uint16_t& keyAscii) {
    if (keyAscii == 27) { // Esc
        CloseLauncher();
    }
}

// Every way out passes here. The unload already under way makes the second
// request a no-op; the cancel flag is left as it came, so closing is never refused.
void Form1::Form_Unload(bool& /*cancel*/) { CloseLauncher(); }

// ---- Dispatch ----

void Form1::mouseMove(Target target, const MouseArgs& /*args*/) {
    if (!target) {
        Form_MouseMove();
        return;
    }
    switch (*target) {
    case Control::ViewRequirements1: ViewRequirements1_MouseMove(); break;
    case Control::Readme1: Readme1_MouseMove(); break;
    case Control::ViewProductManuals1: ViewProductManuals1_MouseMove(); break;
    case Control::ViewTrainingVideo1: ViewTrainingVideo1_MouseMove(); break;
    case Control::VisitOurWebSite1: VisitOurWebSite1_MouseMove(); break;
    case Control::InstallQuorin1: InstallQuorin1_MouseMove(); break;
    case Control::Exit1: Exit1_MouseMove(); break;
    default: break; // highlighted pictures have no move handler
    }
}

void Form1::mouseDown(Target target, const MouseArgs& /*args*/) {
    if (!target) {
        return;
    }
    switch (*target) {
    case Control::InstallQuorin2: InstallQuorin2_MouseDown(); break;
    case Control::Exit2: Exit2_MouseDown(); break;
    case Control::ViewRequirements2: ViewRequirements2_MouseDown(); break;
    case Control::Readme2: Readme2_MouseDown(); break;
    case Control::ViewProductManuals2: ViewProductManuals2_MouseDown(); break;
    case Control::ViewTrainingVideo2: ViewTrainingVideo2_MouseDown(); break;
    case Control::VisitOurWebSite2: VisitOurWebSite2_MouseDown(); break;
    default: break; // normal pictures take no press
    }
}

void Form1::mouseUp(Target target, const MouseArgs& /*args*/) {
    if (!target) {
        return;
    }
    switch (*target) {
    case Control::InstallQuorin2: InstallQuorin2_MouseUp(); break;
    case Control::Exit2: Exit2_MouseUp(); break;
    case Control::ViewRequirements2: ViewRequirements2_MouseUp(); break;
    case Control::Readme2: Readme2_MouseUp(); break;
    case Control::ViewProductManuals2: ViewProductManuals2_MouseUp(); break;
    case Control::ViewTrainingVideo2: ViewTrainingVideo2_MouseUp(); break;
    case Control::VisitOurWebSite2: VisitOurWebSite2_MouseUp(); break;
    default: break;
    }
}

void Form1::keyPress(std::uint16_t& keyAscii) { Form_KeyPress(keyAscii); }

void Form1::unload(bool& cancel) { Form_Unload(cancel); }

} // namespace launcher
