"""asset_files - reads the launcher's BMP and ICO files field by field, so the
tests see exactly what Windows will see, not what an image library makes of it."""

import struct
from dataclasses import dataclass, field


@dataclass
class Bitmap:
    width: int
    height: int
    bits_per_pixel: int
    compression: int
    bottom_up: bool
    pixels: list  # rows top-down of (r, g, b)

    def at(self, x, y):
        return self.pixels[y][x]


def read_bmp(path):
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        raise ValueError(f"{path}: not a BMP file")
    file_size, _, offset = struct.unpack_from("<IIi", data, 2)
    if file_size != len(data):
        raise ValueError(f"{path}: header says {file_size} bytes, file has {len(data)}")
    header_size, width, height, planes, bpp, compression = struct.unpack_from("<IiiHHI", data, 14)
    if header_size != 40 or planes != 1:
        raise ValueError(f"{path}: unexpected info header")
    rows = []
    if bpp == 24 and compression == 0:
        stride = (width * 3 + 3) & ~3
        for r in range(abs(height)):
            start = offset + r * stride
            row = data[start:start + width * 3]
            rows.append([(row[i + 2], row[i + 1], row[i]) for i in range(0, width * 3, 3)])
        if height > 0:
            rows.reverse()
    return Bitmap(width, abs(height), bpp, compression, height > 0, rows)


@dataclass
class IconImage:
    width: int
    height: int
    colour_count: int
    planes: int
    bits_per_pixel: int
    data: bytes
    palette: list = field(default_factory=list)  # (r, g, b)
    pixels: list = field(default_factory=list)   # rows top-down of (r, g, b, a); a is 255 when no alpha
    transparent: list = field(default_factory=list)  # rows top-down of bool (AND mask)
    indices: list = field(default_factory=list)  # rows top-down, paletted images only


def decode_icon_image(entry_width, entry_height, colour_count, planes, bpp, data):
    im = IconImage(entry_width or 256, entry_height or 256, colour_count, planes, bpp, data)
    size, w, h2, _planes, dib_bpp, compression = struct.unpack_from("<IiiHHI", data, 0)
    if size != 40 or compression != 0 or dib_bpp != bpp or w != im.width or h2 != 2 * im.height:
        raise ValueError("icon image header does not match its directory entry")
    pos = 40
    if bpp <= 8:
        for k in range(1 << bpp):
            b, g, r, _ = data[pos:pos + 4]
            im.palette.append((r, g, b))
            pos += 4
    stride = ((w * bpp + 31) // 32) * 4
    mask_stride = ((w + 31) // 32) * 4
    xor_rows, and_rows, index_rows = [], [], []
    for r in range(im.height):
        row = data[pos + r * stride: pos + (r + 1) * stride]
        out, idx = [], []
        for x in range(w):
            if bpp >= 24:
                n = bpp // 8
                b, g, red = row[x * n:x * n + 3]
                a = row[x * n + 3] if bpp == 32 else 255
                out.append((red, g, b, a))
            else:
                bit = x * bpp
                value = (row[bit // 8] >> (8 - bpp - bit % 8)) & ((1 << bpp) - 1)
                idx.append(value)
                out.append(im.palette[value] + (255,))
        xor_rows.append(out)
        index_rows.append(idx)
    pos += stride * im.height
    if len(data) != pos + mask_stride * im.height:
        raise ValueError("icon image has the wrong length for its XOR bits and AND mask")
    for r in range(im.height):
        row = data[pos + r * mask_stride: pos + (r + 1) * mask_stride]
        and_rows.append([bool((row[x // 8] >> (7 - x % 8)) & 1) for x in range(w)])
    im.pixels = xor_rows[::-1]
    im.transparent = and_rows[::-1]
    im.indices = index_rows[::-1] if bpp <= 8 else []
    return im


def read_ico(path):
    """The images of an .ico file in directory order."""
    data = open(path, "rb").read()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1:
        raise ValueError(f"{path}: not an icon file")
    images = []
    for i in range(count):
        w, h, colours, _res, planes, bpp, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        images.append(decode_icon_image(w, h, colours, planes, bpp, data[offset:offset + size]))
    return images
