// form1.h - the launcher window's handlers: start-up, hover, press and
// release, and closing. One handler per control and event, named after both.
#pragma once

#include <cstdint>

#include "launcher/form.h"
#include "launcher/runtime.h"

namespace launcher {

class Form1 : public EventSink {
public:
    Form1(Runtime& runtime, Shell& shell, Registry& registry);

    void Form_Initialize();

    // EventSink: hands each event to the handler of its control, if it has one.
    void mouseMove(Target target, const MouseArgs& args) override;
    void mouseDown(Target target, const MouseArgs& args) override;
    void mouseUp(Target target, const MouseArgs& args) override;
    void keyPress(std::uint16_t& keyAscii) override;
    void unload(bool& cancel) override;

private:
    // Start-up.
    void SingleInstanceGuard();
    void CompatibilityLookup(const std::u16string& launcherPath);

    // Hover.
    void Form_MouseMove();
    void ViewRequirements1_MouseMove();
    void Readme1_MouseMove();
    void ViewProductManuals1_MouseMove();
    void ViewTrainingVideo1_MouseMove();
    void VisitOurWebSite1_MouseMove();
    void InstallQuorin1_MouseMove();
    void Exit1_MouseMove();

    // Press and release.
    void InstallQuorin2_MouseDown();
    void InstallQuorin2_MouseUp();
    void Exit2_MouseDown();
    void Exit2_MouseUp();
    void ViewRequirements2_MouseDown();
    void ViewRequirements2_MouseUp();
    void Readme2_MouseDown();
    void Readme2_MouseUp();
    void ViewProductManuals2_MouseDown();
    void ViewProductManuals2_MouseUp();
    void ViewTrainingVideo2_MouseDown();
    void ViewTrainingVideo2_MouseUp();
    void VisitOurWebSite2_MouseDown();
    void VisitOurWebSite2_MouseUp();

    // Closing.
    void Form_KeyPress(std::uint16_t& keyAscii);
    void Form_Unload(bool& cancel);
    void CloseLauncher();

    // Each sets both pictures of the pair, whatever its state: first the one
    // to hide or show as the name says, then its partner.
    void ShowHighlighted(ButtonRole role); // hide normal, show highlighted
    void ShowNormal(ButtonRole role);    // show normal, hide highlighted

    Runtime& runtime_;
    Shell& shell_;
    Registry& registry_;
};

} // namespace launcher
