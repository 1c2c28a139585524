// icon_file.cpp - the icon image format and its two directories.
#include "icon_file.h"

#include <stdexcept>

namespace artwork {
namespace {

std::uint32_t rowBytes(int size, int bitsPerPixel) {
    return ((static_cast<std::uint32_t>(size) * bitsPerPixel + 31) / 32) * 4;
}

void putXorRow(Bytes& b, const IconImage& im, int y) {
    const std::size_t row = static_cast<std::size_t>(y) * im.size;
    const std::size_t start = b.size();
    if (im.bitsPerPixel >= 24) {
        for (int x = 0; x < im.size; ++x) {
            const Rgba& c = im.colours[row + x];
            put8(b, c.b);
            put8(b, c.g);
            put8(b, c.r);
            if (im.bitsPerPixel == 32) put8(b, c.a);
        }
    } else {
        const int perByte = 8 / im.bitsPerPixel;
        for (int x = 0; x < im.size; x += perByte) {
            unsigned byte = 0;
            for (int k = 0; k < perByte; ++k)
                byte = (byte << im.bitsPerPixel) | (x + k < im.size ? im.indices[row + x + k] : 0u);
            put8(b, byte);
        }
    }
    while (b.size() - start < rowBytes(im.size, im.bitsPerPixel)) put8(b, 0);
}

void putAndRow(Bytes& b, const IconImage& im, int y) {
    const std::size_t row = static_cast<std::size_t>(y) * im.size;
    const std::size_t start = b.size();
    for (int x = 0; x < im.size; x += 8) {
        unsigned byte = 0;
        for (int k = 0; k < 8; ++k) byte = (byte << 1) | (x + k < im.size && im.transparent[row + x + k] ? 1u : 0u);
        put8(b, byte);
    }
    while (b.size() - start < rowBytes(im.size, 1)) put8(b, 0);
}

unsigned colourCount(const IconImage& im) { return im.bitsPerPixel < 8 ? 1u << im.bitsPerPixel : 0u; }

void putEntryStart(Bytes& b, const IconImage& im, std::uint32_t bytes) {
    put8(b, im.size);  // 256 would be 0; our icons are smaller
    put8(b, im.size);
    put8(b, colourCount(im));
    put8(b, 0);
    put16(b, 1);
    put16(b, im.bitsPerPixel);
    put32(b, bytes);
}

}  // namespace

Bytes encodeIconImage(const IconImage& im) {
    const bool paletted = im.bitsPerPixel <= 8;
    if (paletted && im.palette.size() != (1u << im.bitsPerPixel)) throw std::logic_error("icon palette size");
    const std::uint32_t xorSize = rowBytes(im.size, im.bitsPerPixel) * im.size;
    const std::uint32_t andSize = rowBytes(im.size, 1) * im.size;

    Bytes b;
    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(im.size));
    put32(b, static_cast<std::uint32_t>(im.size * 2));  // XOR bits and AND mask together
    put16(b, 1);
    put16(b, im.bitsPerPixel);
    put32(b, 0);  // BI_RGB
    put32(b, xorSize + andSize);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    for (const Rgb& c : im.palette) {
        put8(b, c.b);
        put8(b, c.g);
        put8(b, c.r);
        put8(b, 0);
    }
    for (int y = im.size - 1; y >= 0; --y) putXorRow(b, im, y);
    for (int y = im.size - 1; y >= 0; --y) putAndRow(b, im, y);
    return b;
}

Bytes encodeIcoFile(const std::vector<IconImage>& images) {
    std::vector<Bytes> data;
    for (const IconImage& im : images) data.push_back(encodeIconImage(im));
    Bytes b;
    put16(b, 0);
    put16(b, 1);  // icon, not cursor
    put16(b, static_cast<unsigned>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        putEntryStart(b, images[i], static_cast<std::uint32_t>(data[i].size()));
        put32(b, offset);
        offset += static_cast<std::uint32_t>(data[i].size());
    }
    for (const Bytes& d : data) b.insert(b.end(), d.begin(), d.end());
    return b;
}

Bytes encodeIconGroup(const std::vector<IconImage>& images, std::uint16_t firstId) {
    Bytes b;
    put16(b, 0);
    put16(b, 1);
    put16(b, static_cast<unsigned>(images.size()));
    for (std::size_t i = 0; i < images.size(); ++i) {
        putEntryStart(b, images[i], static_cast<std::uint32_t>(encodeIconImage(images[i]).size()));
        put16(b, firstId + static_cast<unsigned>(i));
    }
    return b;
}

}  // namespace artwork
