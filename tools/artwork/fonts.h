// fonts.h - the DejaVu faces the pictures use, loaded from their files.
#pragma once

#include <cairo.h>

namespace artwork {

enum class Face { Sans, SansBold, SansCondensed, SansCondensedBold };

// Selects the face at `size` pixels on `cr`, with fixed rendering options:
// grey anti-aliasing and the font's own hinting, so that small labels sit on
// whole pixels and look sharp.
void useFont(cairo_t* cr, Face face, double size);

// Width a text advances the pen by, in pixels, under the current font.
double textAdvance(cairo_t* cr, const char* text);

// Draws `text` with its pen origin at (x, y), rounded to whole pixels.
void drawText(cairo_t* cr, const char* text, double x, double y);

// Draws `text` horizontally centred on cx with its baseline at y.
void drawTextCentred(cairo_t* cr, const char* text, double cx, double y);

}  // namespace artwork
