// layout.h - Form1 as it is stored with the program: the window's settings and
// the fourteen image controls, in twips, with their pixel rectangles.
#pragma once

#include <array>

#include "launcher/controls.h"

namespace launcher {

// 1/1440 inch; the layout is made for 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool contains(int x, int y) const { return x >= left && x < right() && y >= top && y < bottom(); }
    bool operator==(const Rect& o) const {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
};

struct ControlLayout {
    Control control;
    Rect twips;
    int pictureId; // bitmap resource
};

struct WindowLayout {
    const char16_t* caption;
    int clientWidthTwips;
    int clientHeightTwips;
    unsigned backgroundRgb; // 0xRRGGBB
    int bannerId;           // bitmap resource drawn at the client area's origin
};

extern const WindowLayout kForm1Window;
extern const std::array<ControlLayout, kControlCount> kForm1Controls;

// Twips to whole pixels, each edge rounded to the nearest pixel.
int twipsToPixels(int twips);
Rect toPixels(const Rect& twips);

Rect pixelRect(Control c);
int clientWidthPixels();
int clientHeightPixels();

} // namespace launcher
