// banner.cpp - the picture across the top of the window: the maker's mark, the
// product name, the year and platform, and a network globe.
#include "bmp_file.h"
#include "canvas.h"
#include "fonts.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artwork {
namespace {

constexpr int kWidth = 690;
constexpr int kHeight = 325;
constexpr double kPi = 3.14159265358979323846;

constexpr Rgb kGround{0, 124, 206};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kOrange{255, 153, 28};

Mask draw(const std::function<void(cairo_t*)>& f) { return drawMask(kWidth, kHeight, f); }

// Our mark: a hexagon ring around an orange rhombus, beside the name.
void paintMakersLogo(Canvas& banner) {
    const double cx = 38, cy = 36, r = 16;
    banner.paint(draw([&](cairo_t* cr) {
        for (int k = 0; k < 6; ++k) {
            const double a = kPi / 3 * k + kPi / 6;
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_set_line_width(cr, 3.5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_stroke(cr);
    }), kWhite);
    banner.paint(draw([&](cairo_t* cr) {
        cairo_move_to(cr, cx, cy - 8);
        cairo_line_to(cr, cx + 5.5, cy);
        cairo_line_to(cr, cx, cy + 8);
        cairo_line_to(cr, cx - 5.5, cy);
        cairo_close_path(cr);
        cairo_fill(cr);
    }), kOrange);
    banner.paint(draw([](cairo_t* cr) {
        useFont(cr, Face::SansBold, 17);
        drawText(cr, "Tamberlode", 62, 38);
        useFont(cr, Face::Sans, 8);
        drawText(cr, "S O F T W A R E", 63, 50);
    }), kWhite);
}

void paintTitle(Canvas& banner) {
    double right = 0;
    banner.paint(draw([&](cairo_t* cr) {
        useFont(cr, Face::SansBold, 78);
        const double width = textAdvance(cr, "Tamberlode");
        const double left = std::round((kWidth - width) / 2);
        right = left + width;
        drawText(cr, "Tamberlode", left, 178);
    }), kWhite);
    double platformLeft = 0;
    banner.paint(draw([&](cairo_t* cr) {
        useFont(cr, Face::Sans, 22);
        platformLeft = std::round(right - textAdvance(cr, "64-bit Windows")) - 4;
        drawText(cr, "64-bit Windows", platformLeft, 226);
    }), kWhite);
    banner.paint(draw([&](cairo_t* cr) {
        useFont(cr, Face::SansBold, 26);
        drawText(cr, "2017", platformLeft - 12 - textAdvance(cr, "2017"), 226);
    }), kOrange);
}

struct Point3 {
    double x, y, z;
};

// A point of the unit sphere at latitude and longitude (degrees), turned so
// that the globe leans towards the viewer; z > 0 faces the viewer.
Point3 onSphere(double lat, double lon) {
    const double la = lat * kPi / 180, lo = (lon + 20) * kPi / 180, tilt = 22 * kPi / 180;
    const double x = std::cos(la) * std::sin(lo), y = -std::sin(la), z = std::cos(la) * std::cos(lo);
    return {x, y * std::cos(tilt) - z * std::sin(tilt), y * std::sin(tilt) + z * std::cos(tilt)};
}

void paintGlobe(Canvas& banner) {
    const double cx = 96, cy = 292, r = 84;
    auto at = [&](const Point3& p) { return std::pair<double, double>{cx + r * p.x, cy + r * p.y}; };
    // Grid lines, the far side faint: each segment goes to the side its middle lies on.
    auto grid = [&](bool front) {
        return draw([&](cairo_t* cr) {
            cairo_set_line_width(cr, 1.2);
            auto line = [&](auto point) {
                for (int s = 0; s < 120; ++s) {
                    const Point3 a = point(s * 3.0), b = point(s * 3.0 + 3), m = point(s * 3.0 + 1.5);
                    if ((m.z >= 0) != front) continue;
                    cairo_move_to(cr, at(a).first, at(a).second);
                    cairo_line_to(cr, at(b).first, at(b).second);
                }
            };
            for (int lon = 0; lon < 180; lon += 30) line([&](double t) { return onSphere(t - 180, lon); });
            for (int lat = -60; lat <= 60; lat += 30) line([&](double t) { return onSphere(lat, t); });
            cairo_stroke(cr);
        });
    };
    banner.paint(grid(false), kWhite, 45);
    banner.paint(grid(true), kWhite, 130);
    banner.paint(draw([&](cairo_t* cr) {
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }), kWhite, 200);

    // The network: nodes on the facing side, each linked to its nearest neighbours.
    std::vector<std::pair<double, double>> nodes;
    for (int lat = -60; lat <= 60; lat += 30)
        for (int lon = 0; lon < 360; lon += 30) {
            const Point3 p = onSphere(lat, lon);
            if (p.z > 0.15 && ((lat / 30 + 2) + lon / 30) % 3 == 0) nodes.push_back(at(p));
        }
    nodes.push_back({cx + r * 1.45, cy - r * 0.55});
    nodes.push_back({cx + r * 1.8, cy - r * 0.15});
    banner.paint(draw([&](cairo_t* cr) {
        cairo_set_line_width(cr, 1.4);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            std::vector<std::pair<double, std::size_t>> near;
            for (std::size_t j = 0; j < nodes.size(); ++j)
                if (j != i) near.push_back({std::hypot(nodes[i].first - nodes[j].first,
                                                       nodes[i].second - nodes[j].second), j});
            std::sort(near.begin(), near.end());
            for (std::size_t k = 0; k < 2 && k < near.size(); ++k) {
                cairo_move_to(cr, nodes[i].first, nodes[i].second);
                cairo_line_to(cr, nodes[near[k].second].first, nodes[near[k].second].second);
            }
        }
        cairo_stroke(cr);
    }), kWhite, 220);
    banner.paint(draw([&](cairo_t* cr) {
        for (const auto& n : nodes) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, n.first, n.second, 3.2, 0, 2 * kPi);
        }
        cairo_fill(cr);
    }), kWhite);
}

// Wide faint rings to the right keep the large blue field from looking empty.
void paintRings(Canvas& banner) {
    banner.paint(draw([](cairo_t* cr) {
        cairo_set_line_width(cr, 26);
        cairo_arc(cr, 760, 420, 250, 0, 2 * kPi);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 10);
        cairo_arc(cr, 760, 420, 300, 0, 2 * kPi);
        cairo_stroke(cr);
    }), kWhite, 14);
}

}  // namespace

void writeBanner(const std::string& folder) {
    Canvas banner(kWidth, kHeight, kGround);
    paintRings(banner);
    paintGlobe(banner);
    paintMakersLogo(banner);
    paintTitle(banner);
    writeBmp(folder + "/banner.bmp", banner);
}

}  // namespace artwork
