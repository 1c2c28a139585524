// bmp_file.cpp - 24-bit BMP files.
#include "bmp_file.h"

namespace artwork {

Bytes encodeBmp(const Canvas& picture) {
    const int w = picture.width();
    const int h = picture.height();
    const std::uint32_t stride = (static_cast<std::uint32_t>(w) * 3 + 3) & ~3u;
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(h);
    const std::uint32_t headers = 14 + 40;
    const std::uint32_t pixelsPerMetre = 3780;  // 96 dpi

    Bytes b;
    put8(b, 'B');
    put8(b, 'M');
    put32(b, headers + imageSize);
    put32(b, 0);
    put32(b, headers);

    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(w));
    put32(b, static_cast<std::uint32_t>(h));  // positive: bottom-up
    put16(b, 1);
    put16(b, 24);
    put32(b, 0);  // BI_RGB
    put32(b, imageSize);
    put32(b, pixelsPerMetre);
    put32(b, pixelsPerMetre);
    put32(b, 0);
    put32(b, 0);

    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const Rgb p = picture.at(x, y);
            put8(b, p.b);
            put8(b, p.g);
            put8(b, p.r);
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(w) * 3; pad < stride; ++pad) put8(b, 0);
    }
    return b;
}

void writeBmp(const std::string& path, const Canvas& picture) { writeFile(path, encodeBmp(picture)); }

}  // namespace artwork
