// hand_icon.cpp - the pointer shown over the buttons: a hand with the index
// finger up, drawn pixel by pixel, since at 32 by 32 and two colours every
// pixel is a decision. It is an icon, so its active point is its centre
// (16, 16), on the palm.
#include "bytes.h"
#include "icon_file.h"
#include "pictures.h"

#include <stdexcept>

namespace artwork {
namespace {

constexpr std::uint16_t kImageId = 30101;  // IDI_HAND_IMAGE

// '#' black outline, 'o' white fill, '.' transparent.
const char* const kHand[32] = {
    "................................",
    "................................",
    "..............##................",
    ".............#oo#...............",
    ".............#oo#...............",
    ".............#oo#...............",
    ".............#oo#...............",
    ".............#oo###.............",
    ".............#oo#oo###..........",
    ".............#oo#oo#oo###.......",
    ".............#oo#oo#oo#oo#......",
    "..........##.#oo#oo#oo#oo#......",
    ".........#oo##oo#oo#oo#oo#......",
    ".........#ooo#oo#oo#oo#oo#......",
    ".........#ooooooooooooooo#......",
    "..........#oooooooooooooo#......",
    "..........#oooooooooooooo#......",
    "...........#ooooooooooooo#......",
    "...........#ooooooooooooo#......",
    "............#ooooooooooo#.......",
    "............#ooooooooooo#.......",
    ".............#ooooooooo#........",
    ".............#ooooooooo#........",
    ".............###########........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

IconImage handImage() {
    IconImage im;
    im.size = 32;
    im.bitsPerPixel = 1;
    im.palette = {{0, 0, 0}, {255, 255, 255}};
    for (const char* row : kHand)
        for (int x = 0; x < 32; ++x) {
            const char c = row[x];
            if (c != '#' && c != 'o' && c != '.') throw std::logic_error("hand map: unknown pixel");
            im.indices.push_back(c == 'o' ? 1 : 0);
            im.transparent.push_back(c == '.');
        }
    return im;
}

}  // namespace

void writeHandIcon(const std::string& folder) {
    const std::vector<IconImage> images = {handImage()};
    writeFile(folder + "/hand.ico", encodeIcoFile(images));
    writeFile(folder + "/hand-1.bin", encodeIconImage(images[0]));
    writeFile(folder + "/hand-group.bin", encodeIconGroup(images, kImageId));
}

}  // namespace artwork
