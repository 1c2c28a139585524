// symbols.cpp - the five upper-row symbols. Straight lines sit on the pixel
// grid for the line width in use, so that they come out sharp at 1x.
#include "symbols.h"

#include <cmath>

namespace artwork {
namespace {

// Turns a symbol choice into cairo strokes and fills around a centre point. drawSymbol sets the
// pen once and hands over to one routine per symbol, each of which builds paths and consumes them
// with a stroke or fill before returning. The cairo context is the only shared state: colour comes
// from the caller, and curves go through ellipsePath, which adds to the path without drawing it.
constexpr double kPi = 3.14159265358979323846;

// For a line of width w along a whole coordinate c, the position that puts its
// edges on pixel boundaries.
double snap(double c, double w) {
    // A stroke spreads half its width to each side. With c = 58, width 1 gives 58.5 and covers 58
    // to 59, while width 2 gives 58 and covers 57 to 59.
    const double odd = std::fmod(std::round(w), 2.0) == 1.0 ? 0.5 : 0.0;
    return std::floor(c) + odd;
}

void database(cairo_t* cr, double cx, double cy, double line) {
    const double rx = 11, ry = 3.5;
    const double top = cy - 13 + ry;
    const double left = snap(cx - rx, line), right = snap(cx + rx, line);
    // Centre and radius are taken from the snapped sides, so the ellipses meet the vertical lines
    // exactly: cx = 69 at width 1 gives sides 58.5 and 80.5, mid 69.5, half 11.
    const double mid = (left + right) / 2, half = (right - left) / 2;
    ellipsePath(cr, mid, top, half, ry);
    cairo_stroke(cr);
    const double step = 6.5;
    for (int k = 1; k <= 3; ++k) {
        cairo_save(cr);
        cairo_translate(cr, mid, top + step * k);
        cairo_scale(cr, half, ry);
        // Angles grow clockwise on screen because y points down, so going backwards from pi to 0
        // passes through the bottom and draws just the front half of the ring.
        cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
        // The path keeps its shape after the restore, but the pen does not stay scaled; stroking
        // before it would stretch the line to different widths across and down.
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, left, top);
    cairo_line_to(cr, left, top + step * 3);
    cairo_move_to(cr, right, top);
    cairo_line_to(cr, right, top + step * 3);
    cairo_stroke(cr);
}

void openBook(cairo_t* cr, double cx, double cy, double line) {
    const double spine = snap(cx, line);
    const double top = cy - 8, bottom = cy + 10, reach = 14;
    // The side factor of -1 or 1 mirrors one page outline about the spine. The spine itself is
    // left open here and stroked once afterwards.
    for (int side = -1; side <= 1; side += 2) {
        const double edge = spine + side * reach;
        cairo_move_to(cr, spine, top + 2);
        cairo_curve_to(cr, spine + side * 4, top - 1, edge - side * 5, top - 2, edge, top);
        cairo_line_to(cr, edge, bottom - 2);
        cairo_curve_to(cr, edge - side * 5, bottom - 4, spine + side * 4, bottom - 3, spine, bottom);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, spine, top + 2);
    cairo_line_to(cr, spine, bottom);
    cairo_stroke(cr);
    // The cover shows under the pages.
    cairo_move_to(cr, spine - reach - 2, top + 3);
    cairo_line_to(cr, spine - reach - 2, bottom + 1);
    cairo_curve_to(cr, spine - 9, bottom, spine - 3, bottom, spine, bottom + 3);
    cairo_curve_to(cr, spine + 3, bottom, spine + 9, bottom, spine + reach + 2, bottom + 1);
    cairo_line_to(cr, spine + reach + 2, top + 3);
    cairo_stroke(cr);
}

void manual(cairo_t* cr, double cx, double cy, double line) {
    const double left = snap(cx - 10, line), right = snap(cx + 10, line);
    const double top = snap(cy - 13, line), bottom = snap(cy + 13, line);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_stroke(cr);
    const double binding = snap(cx - 5, line);
    cairo_move_to(cr, binding, top);
    cairo_line_to(cr, binding, bottom);
    cairo_stroke(cr);
    const double textLeft = snap(cx - 2, line);
    const double lengths[] = {9, 9, 9, 6};
    for (int k = 0; k < 4; ++k) {
        // top already carries the snap offset, so each row is snapped again: top 7.5 gives rows at
        // 13.5, 17.5, 21.5 and 25.5.
        const double y = snap(top + 6 + 4 * k, line);
        cairo_move_to(cr, textLeft, y);
        cairo_line_to(cr, textLeft + lengths[k], y);
    }
    cairo_stroke(cr);
}

void filmFrame(cairo_t* cr, double cx, double cy, double line) {
    const double left = snap(cx - 16, line), right = snap(cx + 16, line);
    const double top = snap(cy - 11, line), bottom = snap(cy + 11, line);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    const double bandTop = snap(top + 5, line), bandBottom = snap(bottom - 5, line);
    cairo_move_to(cr, left, bandTop);
    cairo_line_to(cr, right, bandTop);
    cairo_move_to(cr, left, bandBottom);
    cairo_line_to(cr, right, bandBottom);
    // The frame must be stroked before the holes are added, or the fill below would take in the
    // whole frame rectangle.
    cairo_stroke(cr);
    // Sprocket holes along both bands.
    for (double x = std::floor(left) + 3; x + 2 <= right - 1; x += 5) {
        // Filled squares need whole coordinates, unlike strokes, hence the floor. With left 53.5
        // and right 85.5, x runs from 56 to 81, six holes per band.
        cairo_rectangle(cr, x, std::floor(top) + 2, 2, 2);
        cairo_rectangle(cr, x, std::floor(bottom) - 3, 2, 2);
    }
    cairo_fill(cr);
    const double h = (bandBottom - bandTop) / 2 - 2.5;
    cairo_move_to(cr, cx - h * 0.8, cy - h);
    cairo_line_to(cr, cx - h * 0.8, cy + h);
    cairo_line_to(cr, cx + h * 0.95, cy);
    cairo_close_path(cr);
    cairo_fill(cr);
}

}  // namespace

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Without a new sub-path, cairo would join the current point to the start of the arc with a
    // straight line. Both radii must be nonzero, since cairo rejects a zero scale.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void strokeGlobe(cairo_t* cr, double cx, double cy, double r, int meridians, int parallels) {
    ellipsePath(cr, cx, cy, r, r);
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx, cy + r);
    // Equal steps of longitude seen from the front bunch towards the rim: one meridian at r = 13
    // gets a half-width of 13 * sin(45°), about 9.19.
    for (int m = 1; m <= meridians; ++m) ellipsePath(cr, cx, cy, r * std::sin(kPi / 2 * m / (meridians + 1)), r);
    cairo_move_to(cr, cx - r, cy);
    cairo_line_to(cr, cx + r, cy);
    for (int p = 1; p <= parallels; ++p) {
        const double dy = r * std::sin(kPi / 2 * p / (parallels + 1));
        // Half the chord at height dy, so the parallel ends on the outline.
        const double half = std::sqrt(r * r - dy * dy);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, cx - half, cy + side * dy);
            cairo_line_to(cr, cx + half, cy + side * dy);
        }
    }
    cairo_stroke(cr);
}

void drawSymbol(cairo_t* cr, Symbol symbol, double cx, double cy, double line) {
    // Pen settings are restored at the end, but cairo does not save the path, so a path left
    // pending by the caller would be drawn with the symbol's first stroke.
    cairo_save(cr);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    switch (symbol) {
    case Symbol::Database: database(cr, cx, cy, line); break;
    case Symbol::OpenBook: openBook(cr, cx, cy, line); break;
    case Symbol::Manual: manual(cr, cx, cy, line); break;
    case Symbol::FilmFrame: filmFrame(cr, cx, cy, line); break;
    case Symbol::Globe: strokeGlobe(cr, cx, cy, 13, 1, 1); break;
    }
    cairo_restore(cr);
}

}  // namespace artwork
