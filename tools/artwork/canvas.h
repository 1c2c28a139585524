// canvas.h - coverage masks drawn with Cairo and the RGB pictures coloured from
// them. All colour mixing is integer arithmetic of our own, so the output does
// not depend on which pixman code path a machine happens to take.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace artwork {

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// Coverage 0..255 per pixel, rows top-down.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> a;

    Mask(int w, int h) : width(w), height(h), a(static_cast<std::size_t>(w) * h, 0) {}
    std::uint8_t at(int x, int y) const { return a[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t& at(int x, int y) { return a[static_cast<std::size_t>(y) * width + x]; }

    // Union of two shapes (the larger coverage wins).
    void add(const Mask& other);
    // Keeps only what lies inside `other`.
    void intersect(const Mask& other);
};

// Runs `draw` on an A8 surface of the given size and returns what it covered.
// The context's source is opaque, so every fill and stroke adds coverage.
Mask drawMask(int width, int height, const std::function<void(cairo_t*)>& draw);

// An opaque picture, rows top-down.
class Canvas {
public:
    Canvas(int width, int height, Rgb ground);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    // Mixes `colour` into each pixel by the mask's coverage, scaled by opacity.
    void paint(const Mask& mask, Rgb colour, int opacity = 255);
    void blend(int x, int y, Rgb colour, int coverage);

private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

}  // namespace artwork
