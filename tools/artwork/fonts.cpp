// fonts.cpp - FreeType faces handed to Cairo. Reading the files directly keeps
// fontconfig, and with it the machine's font settings, out of the pictures.
#include "fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>
#include <string>

namespace artwork {
namespace {

const char* fileOf(Face face) {
    switch (face) {
    case Face::Sans: return "DejaVuSans.ttf";
    case Face::SansBold: return "DejaVuSans-Bold.ttf";
    case Face::SansCondensed: return "DejaVuSansCondensed.ttf";
    case Face::SansCondensedBold: return "DejaVuSansCondensed-Bold.ttf";
    }
    return "";
}

FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) throw std::runtime_error("FreeType did not start");
        return l;
    }();
    return lib;
}

const cairo_user_data_key_t kFaceKey{};

void releaseFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// Faces live until the program ends; the tool draws a few dozen pictures.
cairo_font_face_t* cairoFace(Face face) {
    static cairo_font_face_t* cache[4] = {};
    cairo_font_face_t*& slot = cache[static_cast<int>(face)];
    if (slot) return slot;
    const std::string path = std::string(ARTWORK_FONT_DIR) + "/" + fileOf(face);
    FT_Face ft = nullptr;
    if (FT_New_Face(library(), path.c_str(), 0, &ft) != 0) throw std::runtime_error("cannot read font " + path);
    slot = cairo_ft_font_face_create_for_ft_face(ft, 0);
    cairo_font_face_set_user_data(slot, &kFaceKey, ft, releaseFace);
    return slot;
}

}  // namespace

void useFont(cairo_t* cr, Face face, double size) {
    cairo_set_font_face(cr, cairoFace(face));
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

double textAdvance(cairo_t* cr, const char* text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    return e.x_advance;
}

void drawText(cairo_t* cr, const char* text, double x, double y) {
    cairo_move_to(cr, std::round(x), std::round(y));
    cairo_show_text(cr, text);
}

void drawTextCentred(cairo_t* cr, const char* text, double cx, double y) {
    drawText(cr, text, cx - textAdvance(cr, text) / 2, y);
}

}  // namespace artwork
