// main.cpp - draw_artwork FOLDER: draws every picture and icon of the launcher
// into FOLDER (launcher/assets). The same inputs give the same bytes.
#include "pictures.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_artwork FOLDER\n");
        return 2;
    }
    try {
        const std::string folder = argv[1];
        artwork::writeBanner(folder);
        artwork::writeSmallButtons(folder);
        artwork::writeLargeButtons(folder);
        artwork::writeWindowIcon(folder);
        artwork::writeHandIcon(folder);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw_artwork: %s\n", e.what());
        return 1;
    }
    return 0;
}
