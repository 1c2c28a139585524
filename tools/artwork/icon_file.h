// icon_file.h - Windows icon images, .ico files and the resource forms of an
// icon group (RT_ICON images and the RT_GROUP_ICON directory).
#pragma once

#include "bytes.h"
#include "canvas.h"

#include <cstdint>
#include <vector>

namespace artwork {

struct Rgba {
    std::uint8_t r, g, b, a;
};

// One square image of an icon. Paletted images (1, 4, 8 bpp) hold palette
// indices; 24 and 32 bpp images hold colours. `transparent` is the AND mask.
struct IconImage {
    int size = 0;
    int bitsPerPixel = 0;
    std::vector<Rgb> palette;              // 2, 16 or 256 entries for paletted images
    std::vector<std::uint8_t> indices;     // size*size, rows top-down
    std::vector<Rgba> colours;             // size*size, rows top-down
    std::vector<bool> transparent;         // size*size, rows top-down
};

// The image as Windows stores it: BITMAPINFOHEADER (double height), colour
// table, XOR bits and AND mask, rows bottom-up.
Bytes encodeIconImage(const IconImage& image);

// An .ico file holding the images in the given order.
Bytes encodeIcoFile(const std::vector<IconImage>& images);

// The RT_GROUP_ICON directory: like the .ico header, but each entry names its
// RT_ICON resource id (firstId, firstId + 1, ...) instead of a file offset.
Bytes encodeIconGroup(const std::vector<IconImage>& images, std::uint16_t firstId);

}  // namespace artwork
