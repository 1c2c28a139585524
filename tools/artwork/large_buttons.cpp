// large_buttons.cpp - Install and Exit: a rounded bar of 180 by 36 pixels with
// its top-left corner at (10, 16) on white, and a one-word label in it.
#include "bmp_file.h"
#include "canvas.h"
#include "fonts.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>

namespace artwork {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 80;
constexpr double kLeft = 10, kTop = 16, kBarWidth = 180, kBarHeight = 36;
constexpr double kRadius = kBarHeight / 2;
constexpr double kCentreY = kTop + kRadius;
constexpr double kPi = 3.14159265358979323846;
constexpr double kOutline = 2;

constexpr Rgb kWhite{255, 255, 255};

void barPath(cairo_t* cr, double inset) {
    const double r = kRadius - inset;
    cairo_new_sub_path(cr);
    cairo_arc(cr, kLeft + kBarWidth - kRadius, kCentreY, r, -kPi / 2, kPi / 2);
    cairo_arc(cr, kLeft + kRadius, kCentreY, r, kPi / 2, 3 * kPi / 2);
    cairo_close_path(cr);
}

// Signed distance from a pixel's centre to the bar's edge, moved down by
// `drop`: negative inside, positive outside.
double distanceToBar(int x, int y, double drop) {
    const double px = x + 0.5, py = y + 0.5 - drop;
    const double qx = std::clamp(px, kLeft + kRadius, kLeft + kBarWidth - kRadius);
    return std::hypot(px - qx, py - kCentreY) - kRadius;
}

// 1 at t = 0 falling smoothly to 0 at t = 1.
double falloff(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return (1 - t) * (1 - t);
}

Mask labelMask(const char* label) {
    return drawMask(kWidth, kHeight, [&](cairo_t* cr) {
        useFont(cr, Face::SansBold, 17);
        cairo_text_extents_t e;
        cairo_text_extents(cr, label, &e);
        const double x = kLeft + kBarWidth / 2 - e.x_advance / 2;
        const double baseline = kCentreY - (e.y_bearing + e.height / 2);
        drawText(cr, label, x, baseline);
    });
}

void writeFilledBar(const std::string& path, Rgb bar) {
    Canvas picture(kWidth, kHeight, kWhite);
    const Rgb shadow{150, 198, 236};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The shadow falls a little lower than the bar, so it shows most below it.
            const double d = std::max(std::min(distanceToBar(x, y, 0), distanceToBar(x, y, 2)), 0.0);
            picture.blend(x, y, shadow, static_cast<int>(std::lround(150 * falloff(d / 9))));
        }
    picture.paint(drawMask(kWidth, kHeight, [](cairo_t* cr) {
        barPath(cr, 0);
        cairo_fill(cr);
    }), bar);
    picture.paint(labelMask("Install"), kWhite);
    writeBmp(path, picture);
}

struct OutlinedBar {
    Rgb outline;
    Rgb label;
    Rgb glow;
    double glowAtEdge;    // 0..1 just inside the outline
    double glowAtMiddle;  // 0..1 along the bar's middle
};

void writeOutlinedBar(const std::string& path, const OutlinedBar& look) {
    Canvas picture(kWidth, kHeight, kWhite);
    const double depth = kRadius - kOutline;  // from the outline's inner edge to the middle
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double inward = -distanceToBar(x, y, 0) - kOutline;
            if (inward < -kOutline) continue;
            // Full strength for the first pixel inside the outline, then fading.
            const double t = std::max(inward - 1, 0.0) / depth;
            const double strength = look.glowAtMiddle + (look.glowAtEdge - look.glowAtMiddle) * falloff(t);
            picture.blend(x, y, look.glow, static_cast<int>(std::lround(255 * std::clamp(strength, 0.0, 1.0))));
        }
    picture.paint(drawMask(kWidth, kHeight, [](cairo_t* cr) {
        barPath(cr, kOutline / 2);
        cairo_set_line_width(cr, kOutline);
        cairo_stroke(cr);
    }), look.outline);
    picture.paint(labelMask("Exit"), look.label);
    writeBmp(path, picture);
}

}  // namespace

void writeLargeButtons(const std::string& folder) {
    writeFilledBar(folder + "/InstallQuorin1.bmp", {0, 134, 219});
    writeFilledBar(folder + "/InstallQuorin2.bmp", {0, 94, 153});
    writeOutlinedBar(folder + "/Exit1.bmp", {{0, 102, 179}, {0, 102, 179}, {239, 247, 253}, 0.45, 0.0});
    writeOutlinedBar(folder + "/Exit2.bmp", {{0, 94, 153}, {0, 105, 174}, {239, 247, 253}, 1.0, 0.5});
}

}  // namespace artwork
