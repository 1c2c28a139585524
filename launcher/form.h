// form.h - the form run time's model of one window: its image controls in
// stacking order, their visibility, the routing of pointer events to the
// topmost visible picture, mouse capture, and the window's states from shown
// to unloaded. The platform window feeds it input and draws what it says.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "launcher/controls.h"
#include "launcher/layout.h"

namespace launcher {

// Which control an event is for; empty means the window's own background.
using Target = std::optional<Control>;

enum MouseButton : unsigned { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftState : unsigned { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

// What every mouse event carries. The launcher's handlers read none of it.
struct MouseArgs {
    unsigned button = 0; // the button that went down or came up; 0 for moves
    unsigned shift = 0;
    int x = 0;
    int y = 0;
};

// The handlers of a form, one entry per event.
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void mouseMove(Target target, const MouseArgs& args) = 0;
    virtual void mouseDown(Target target, const MouseArgs& args) = 0;
    virtual void mouseUp(Target target, const MouseArgs& args) = 0;
    virtual void keyPress(std::uint16_t& keyAscii) = 0;
    virtual void unload(bool& cancel) = 0;
};

// The pointer's shape over the client area.
enum class Pointer { Arrow, Hand };

// What the model asks of the platform window.
class Surface {
public:
    virtual ~Surface() = default;
    virtual void invalidate(const Rect& pixels) = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
    virtual void captureMouse(bool on) = 0;
    virtual void showPointer(Pointer shape) = 0;
};

// Halted: the run time's error box is up and the program ends once it is
// dismissed; from then on nothing reaches a handler.
enum class FormState { Shown, Hidden, Unloading, Unloaded, Halted };

class Form {
public:
    Form(Surface& surface, EventSink& sink);

    bool visible(Control c) const { return visible_[indexOf(c)]; }
    void setVisible(Control c, bool visible);

    // The topmost visible control under a client-area point, if any.
    Target hitTest(int x, int y) const;
    // The hand over any visible picture, else the arrow.
    Pointer pointerAt(int x, int y) const { return hitTest(x, y) ? Pointer::Hand : Pointer::Arrow; }

    FormState state() const { return state_; }

    // Input from the platform window, in client pixels.
    void pointerMove(const MouseArgs& args);
    void buttonDown(const MouseArgs& args);
    void buttonUp(const MouseArgs& args);
    void captureLost();
    void keyPress(std::uint16_t code);
    // The user closed the window by the means the window system gives.
    void closeRequested();

    // Operations for the handlers.
    void hide();
    void unload();

    // A failure the program cannot go on from: the window takes no more
    // input, runs no handler and can no longer be closed or unloaded.
    void halt();

private:
    bool accepting() const { return state_ == FormState::Shown; }
    Target route(int x, int y) const;

    Surface& surface_;
    EventSink& sink_;
    std::array<bool, kControlCount> visible_;
    std::array<Rect, kControlCount> rects_;
    FormState state_ = FormState::Shown;
    unsigned heldButtons_ = 0;
    Target captured_;
};

} // namespace launcher
