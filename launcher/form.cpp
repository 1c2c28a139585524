// form.cpp - routing, capture and the unload rules of the form run time.
#include "launcher/form.h"

namespace launcher {

Form::Form(Surface& surface, EventSink& sink) : surface_(surface), sink_(sink) {
    visible_.fill(true); // every picture shows when the window is built
    for (std::size_t i = 0; i < kControlCount; ++i) {
        rects_[i] = toPixels(kForm1Controls[i].twips);
    }
}

void Form::setVisible(Control c, bool visible) {
    if (visible_[indexOf(c)] == visible) {
        return;
    }
    visible_[indexOf(c)] = visible;
    surface_.invalidate(rects_[indexOf(c)]);
}

Target Form::hitTest(int x, int y) const {
    for (std::size_t i = kControlCount; i-- > 0;) {
        if (visible_[i] && rects_[i].contains(x, y)) {
            return static_cast<Control>(i);
        }
    }
    return std::nullopt;
}

// While a mouse button is held, everything goes to whatever took the first
// press, even once the pointer has left it or it has been hidden: that is how
// a release reaches the picture whose press it ends.
Target Form::route(int x, int y) const {
    return heldButtons_ != 0 ? captured_ : hitTest(x, y);
}

void Form::pointerMove(const MouseArgs& args) {
    if (!accepting()) {
        return;
    }
    sink_.mouseMove(route(args.x, args.y), args);
    // The window system asks for the shape only while nothing holds the
    // mouse; while a button is held the moves set it, by the visibility the
    // handler has just left.
    if (heldButtons_ != 0 && accepting()) {
        surface_.showPointer(pointerAt(args.x, args.y));
    }
}

void Form::buttonDown(const MouseArgs& args) {
    if (!accepting()) {
        return;
    }
    if (heldButtons_ == 0) {
        captured_ = hitTest(args.x, args.y);
        surface_.captureMouse(true);
    }
    heldButtons_ |= args.button;
    sink_.mouseDown(captured_, args);
}

void Form::buttonUp(const MouseArgs& args) {
    if (!accepting()) {
        return;
    }
    const Target target = route(args.x, args.y);
    const bool wasHeld = heldButtons_ != 0;
    heldButtons_ &= ~args.button;
    const bool endsCapture = wasHeld && heldButtons_ == 0;
    if (endsCapture) {
        captured_.reset();
    }
    sink_.mouseUp(target, args);
    if (endsCapture && state_ != FormState::Unloaded && state_ != FormState::Halted) {
        surface_.captureMouse(false);
    }
}

// Capture taken away by the system (another window activated, say): the
// release will not come, so the next press starts afresh.
void Form::captureLost() {
    heldButtons_ = 0;
    captured_.reset();
}

void Form::keyPress(std::uint16_t code) {
    if (!accepting()) {
        return;
    }
    sink_.keyPress(code);
}

void Form::closeRequested() {
    unload();
}

void Form::hide() {
    if (state_ == FormState::Unloaded || state_ == FormState::Halted) {
        return;
    }
    surface_.hide();
    if (state_ == FormState::Shown) {
        state_ = FormState::Hidden;
    }
}

// An unload raises Unload once and then destroys the window; a request made
// while it is already under way has no further effect. The launcher never
// cancels an unload, so the flag is handed to the handler and not read back.
void Form::unload() {
    if (state_ == FormState::Unloading || state_ == FormState::Unloaded || state_ == FormState::Halted) {
        return;
    }
    state_ = FormState::Unloading;
    bool cancel = false;
    sink_.unload(cancel);
    state_ = FormState::Unloaded;
    heldButtons_ = 0;
    captured_.reset();
    surface_.destroy();
}

// The mouse is let go too: a failure in a release handler comes before the
// release of the capture, and a window holding it would keep every click
// from the error box.
void Form::halt() {
    if (state_ == FormState::Unloaded || state_ == FormState::Halted) {
        return;
    }
    state_ = FormState::Halted;
    heldButtons_ = 0;
    captured_.reset();
    surface_.captureMouse(false);
}

} // namespace launcher
