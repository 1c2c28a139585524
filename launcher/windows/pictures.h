// pictures.h - the banner and the fourteen button pictures, drawn straight
// from the bitmap resources' own bits: nothing is loaded or copied at start.
#pragma once

#include <array>

#include "launcher/form.h"
#include "launcher/windows/win32.h"

namespace launcher::win {

class Pictures {
public:
    explicit Pictures(HINSTANCE instance);

    // Composes the client area inside `area` as the form shows it now:
    // background colour, banner, then the visible pictures in stacking order.
    void compose(HDC target, const RECT& area, const Form& form) const;

private:
    // A picture's bits where the program file holds them, and its place on
    // the client area, both worked out once.
    struct Dib {
        const BITMAPINFO* info = nullptr;
        const void* bits = nullptr;
        RECT placed = {};
    };
    static Dib find(HINSTANCE instance, int id, int left, int top);
    static void draw(HDC target, const RECT& area, const Dib& dib);

    Dib banner_;
    std::array<Dib, kControlCount> controls_;
};

} // namespace launcher::win
