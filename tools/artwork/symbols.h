// symbols.h - the outline symbols of the upper row's buttons, and the line
// globe that the banner draws larger.
#pragma once

#include <cairo.h>

namespace artwork {

enum class Symbol { Database, OpenBook, Manual, FilmFrame, Globe };

// Draws `symbol` centred on (cx, cy), about 30 by 26 pixels, with lines of
// `line` pixels.
void drawSymbol(cairo_t* cr, Symbol symbol, double cx, double cy, double line);

// Strokes a globe of radius r: its outline, `meridians` meridian ellipses and
// `parallels` parallels on each side of the equator.
void strokeGlobe(cairo_t* cr, double cx, double cy, double r, int meridians, int parallels);

// Adds a closed ellipse to the current path.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

}  // namespace artwork
