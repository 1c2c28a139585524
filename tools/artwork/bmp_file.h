// bmp_file.h - Windows bitmaps as the launcher's resources store them.
#pragma once

#include "bytes.h"
#include "canvas.h"

#include <string>

namespace artwork {

// A BMP file: 24 bits per pixel, uncompressed, rows bottom-up, 96 dpi.
Bytes encodeBmp(const Canvas& picture);
void writeBmp(const std::string& path, const Canvas& picture);

}  // namespace artwork
