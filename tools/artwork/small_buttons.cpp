// small_buttons.cpp - the upper row: a symbol above a one-line label. Both
// pictures of a button colour one and the same coverage mask, so the
// highlighted picture has its shapes in exactly the normal picture's pixels.
#include "bmp_file.h"
#include "canvas.h"
#include "fonts.h"
#include "pictures.h"
#include "symbols.h"

namespace artwork {
namespace {

constexpr int kWidth = 138;
constexpr int kHeight = 60;

constexpr Rgb kNormalGround{240, 240, 240};
constexpr Rgb kNormalInk{100, 100, 100};
constexpr Rgb kHighlightGround{255, 255, 255};
constexpr Rgb kHighlightInk{0, 102, 179};

struct SmallButton {
    const char* name;  // control name without the 1 or 2
    Symbol symbol;
    const char* label;
};

const SmallButton kButtons[] = {
    {"ViewRequirements", Symbol::Database, "View Server Settings"},
    {"Readme", Symbol::OpenBook, "View Readme"},
    {"ViewProductManuals", Symbol::Manual, "View Product Manuals"},
    {"ViewTrainingVideo", Symbol::FilmFrame, "View Training Video"},
    {"VisitOurWebSite", Symbol::Globe, "Visit Our Website"},
};

Mask inkOf(const SmallButton& button) {
    return drawMask(kWidth, kHeight, [&](cairo_t* cr) {
        drawSymbol(cr, button.symbol, kWidth / 2.0, 20, 1.0);
        useFont(cr, Face::Sans, 11);
        drawTextCentred(cr, button.label, kWidth / 2.0, 50);
    });
}

}  // namespace

void writeSmallButtons(const std::string& folder) {
    for (const SmallButton& button : kButtons) {
        const Mask ink = inkOf(button);
        Canvas normal(kWidth, kHeight, kNormalGround);
        normal.paint(ink, kNormalInk);
        writeBmp(folder + "/" + button.name + "1.bmp", normal);
        Canvas highlighted(kWidth, kHeight, kHighlightGround);
        highlighted.paint(ink, kHighlightInk);
        writeBmp(folder + "/" + button.name + "2.bmp", highlighted);
    }
}

}  // namespace artwork
