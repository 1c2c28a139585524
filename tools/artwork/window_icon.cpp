// window_icon.cpp - the window and program file icon: two interlocking angular
// hooks, blue at the upper left and orange at the lower right, each outlined
// in white, on a transparent ground. Besides window.ico this writes the icon
// group in the form setup.rc stores it: one file per RT_ICON image and the
// RT_GROUP_ICON directory, because the images need ids of our choosing.
#include "bytes.h"
#include "canvas.h"
#include "icon_file.h"
#include "pictures.h"

#include <algorithm>
#include <array>
#include <map>

namespace artwork {
namespace {

constexpr Rgb kBlue{0, 84, 222};
constexpr Rgb kOrange{255, 112, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr std::uint16_t kFirstImageId = 30001;  // IDI_WINDOW_IMAGE_FIRST

// The colours of 4-bit icons, in the order Windows numbers them.
const std::array<Rgb, 16> kStandard16 = {{
    {0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0}, {0, 0, 128}, {128, 0, 128}, {0, 128, 128},
    {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0}, {0, 0, 255},
    {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

// Outlines in a 32-unit square; even coordinates land on whole pixels at 16.
struct Point {
    double x, y;
};
const std::vector<Point> kBlueHook = {{8, 2}, {26, 2}, {26, 10}, {10, 10}, {10, 26}, {2, 26}, {2, 8}};
const std::vector<Point> kOrangeHook = {{6, 22}, {22, 22}, {22, 6}, {30, 6}, {30, 24}, {24, 30}, {6, 30}};
// Where the blue hook passes over the orange one; elsewhere orange lies on top.
constexpr double kBlueOverLeft = 6, kBlueOverTop = 22, kBlueOverSize = 4;
constexpr double kOutlineUnits = 2;

// Colours with coverage, premultiplied, composed back to front.
class Layers {
public:
    explicit Layers(int size) : size_(size), px_(static_cast<std::size_t>(size) * size, {0, 0, 0, 0}) {}

    void paint(const Mask& m, Rgb c) {
        for (std::size_t i = 0; i < px_.size(); ++i) {
            const int a = m.a[i];
            auto& p = px_[i];
            p[0] = (c.r * a + p[0] * (255 - a) + 127) / 255;
            p[1] = (c.g * a + p[1] * (255 - a) + 127) / 255;
            p[2] = (c.b * a + p[2] * (255 - a) + 127) / 255;
            p[3] = (255 * a + p[3] * (255 - a) + 127) / 255;
        }
    }

    Rgba at(std::size_t i) const {
        const auto& p = px_[i];
        if (p[3] == 0) return {0, 0, 0, 0};
        auto un = [&](int v) { return static_cast<std::uint8_t>(std::min(255, (v * 255 + p[3] / 2) / p[3])); };
        return {un(p[0]), un(p[1]), un(p[2]), static_cast<std::uint8_t>(p[3])};
    }

    int size() const { return size_; }

private:
    int size_;
    std::vector<std::array<int, 4>> px_;
};

void hookPath(cairo_t* cr, const std::vector<Point>& hook) {
    for (const Point& p : hook) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

void paintHook(Layers& layers, const std::vector<Point>& hook, Rgb colour, bool antialias, bool blueOverOnly) {
    const int size = layers.size();
    auto mask = [&](auto body) {
        return drawMask(size, size, [&](cairo_t* cr) {
            cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
            cairo_scale(cr, size / 32.0, size / 32.0);
            if (blueOverOnly) {
                cairo_rectangle(cr, kBlueOverLeft, kBlueOverTop, kBlueOverSize, kBlueOverSize);
                cairo_clip(cr);
            }
            body(cr);
        });
    };
    const Mask shape = mask([&](cairo_t* cr) {
        hookPath(cr, hook);
        cairo_fill(cr);
    });
    // The outline lies inside the shape, so the shape's edge is the icon's edge.
    const Mask outline = mask([&](cairo_t* cr) {
        hookPath(cr, hook);
        cairo_clip_preserve(cr);
        cairo_set_line_width(cr, 2 * kOutlineUnits);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_stroke(cr);
    });
    Mask fill = shape;
    for (std::size_t i = 0; i < fill.a.size(); ++i)
        fill.a[i] = static_cast<std::uint8_t>(std::max(0, shape.a[i] - outline.a[i]));
    layers.paint(shape, kWhite);
    layers.paint(fill, colour);
}

Layers drawIcon(int size, bool antialias) {
    Layers layers(size);
    paintHook(layers, kBlueHook, kBlue, antialias, false);
    paintHook(layers, kOrangeHook, kOrange, antialias, false);
    paintHook(layers, kBlueHook, kBlue, antialias, true);
    return layers;
}

int nearest(const std::vector<Rgb>& palette, Rgb c, std::size_t count) {
    int best = 0;
    long bestDistance = -1;
    for (std::size_t k = 0; k < count; ++k) {
        const long dr = c.r - palette[k].r, dg = c.g - palette[k].g, db = c.b - palette[k].b;
        const long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(k);
        }
    }
    return best;
}

// Paletted images keep the drawing's colours where the palette has room: the
// standard sixteen first, then the picture's own colours, most used first.
IconImage paletted(const Layers& layers, int bitsPerPixel) {
    const int size = layers.size();
    IconImage im;
    im.size = size;
    im.bitsPerPixel = bitsPerPixel;
    im.palette.assign(kStandard16.begin(), kStandard16.end());
    const std::size_t n = static_cast<std::size_t>(size) * size;
    if (bitsPerPixel == 8) {
        std::map<std::array<int, 3>, int> uses;
        for (std::size_t i = 0; i < n; ++i) {
            const Rgba c = layers.at(i);
            if (c.a >= 128) ++uses[{c.r, c.g, c.b}];
        }
        std::vector<std::pair<int, std::array<int, 3>>> byUse;
        for (const auto& u : uses) byUse.push_back({-u.second, u.first});
        std::sort(byUse.begin(), byUse.end());
        for (const auto& u : byUse) {
            const Rgb c{static_cast<std::uint8_t>(u.second[0]), static_cast<std::uint8_t>(u.second[1]),
                        static_cast<std::uint8_t>(u.second[2])};
            if (im.palette.size() < 256 && std::find(im.palette.begin(), im.palette.end(), c) == im.palette.end())
                im.palette.push_back(c);
        }
        im.palette.resize(256, Rgb{0, 0, 0});
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Rgba c = layers.at(i);
        const bool ground = c.a < 128;
        im.transparent.push_back(ground);
        const int index = ground ? 0 : nearest(im.palette, {c.r, c.g, c.b}, im.palette.size());
        im.indices.push_back(static_cast<std::uint8_t>(index));
    }
    return im;
}

IconImage trueColour(const Layers& layers, int bitsPerPixel) {
    IconImage im;
    im.size = layers.size();
    im.bitsPerPixel = bitsPerPixel;
    const std::size_t n = static_cast<std::size_t>(im.size) * im.size;
    for (std::size_t i = 0; i < n; ++i) {
        const Rgba c = layers.at(i);
        // Without an alpha channel a pixel is either drawn or ground.
        const bool ground = bitsPerPixel == 24 ? c.a < 128 : c.a == 0;
        im.colours.push_back(ground ? Rgba{0, 0, 0, 0} : bitsPerPixel == 24 ? Rgba{c.r, c.g, c.b, 0} : c);
        im.transparent.push_back(ground);
    }
    return im;
}

}  // namespace

void writeWindowIcon(const std::string& folder) {
    const Layers small = drawIcon(16, true), large = drawIcon(32, true);
    const std::vector<IconImage> images = {
        paletted(drawIcon(16, false), 4), paletted(small, 8), trueColour(small, 24),
        paletted(drawIcon(32, false), 4), paletted(large, 8), trueColour(large, 32),
    };
    writeFile(folder + "/window.ico", encodeIcoFile(images));
    for (std::size_t i = 0; i < images.size(); ++i)
        writeFile(folder + "/window-" + std::to_string(i + 1) + ".bin", encodeIconImage(images[i]));
    writeFile(folder + "/window-group.bin", encodeIconGroup(images, kFirstImageId));
}

}  // namespace artwork
