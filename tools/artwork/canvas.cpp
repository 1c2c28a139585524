// canvas.cpp - masks from Cairo, colour mixing of our own.
#include "canvas.h"

#include <algorithm>
#include <stdexcept>

namespace artwork {

void Mask::add(const Mask& other) {
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = std::max(a[i], other.a[i]);
}

void Mask::intersect(const Mask& other) {
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<std::uint8_t>((a[i] * other.a[i] + 127) / 255);
}

Mask drawMask(int width, int height, const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw std::runtime_error("cairo could not draw a mask");
    }
    Mask mask(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) mask.at(x, y) = data[y * stride + x];
    cairo_surface_destroy(surface);
    return mask;
}

Canvas::Canvas(int width, int height, Rgb ground)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, ground) {}

static std::uint8_t mix(std::uint8_t under, std::uint8_t over, int coverage) {
    return static_cast<std::uint8_t>((under * (255 - coverage) + over * coverage + 127) / 255);
}

void Canvas::blend(int x, int y, Rgb colour, int coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    coverage = std::min(coverage, 255);
    Rgb& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    p = {mix(p.r, colour.r, coverage), mix(p.g, colour.g, coverage), mix(p.b, colour.b, coverage)};
}

void Canvas::paint(const Mask& mask, Rgb colour, int opacity) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) blend(x, y, colour, (mask.at(x, y) * opacity + 127) / 255);
}

}  // namespace artwork
