"""contact_sheet OUTPUT.png - the launcher's pictures on one sheet for a person
to look at: the window as it first comes up and after the pointer has crossed
the background, both at their real size; every button picture at twice its
size; the icons at six times on a checkerboard that shows their ground."""

import os
import sys

from PIL import Image, ImageDraw

import asset_files

ASSETS = os.environ.get("LAUNCHER_ASSETS") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "launcher", "assets")
UPPER_ROW = ["ViewRequirements", "Readme", "ViewProductManuals", "ViewTrainingVideo", "VisitOurWebSite"]
PLACES = [(name, 138 * k, 325) for k, name in enumerate(UPPER_ROW)] + [("InstallQuorin", 107, 401), ("Exit", 383, 401)]
GAP = 16
INK = (0, 0, 0)


def bitmap_image(name):
    bmp = asset_files.read_bmp(os.path.join(ASSETS, name + ".bmp"))
    im = Image.new("RGB", (bmp.width, bmp.height))
    im.putdata([p for row in bmp.pixels for p in row])
    return im


def window_image(ending):
    window = Image.new("RGB", (690, 496), (255, 255, 255))
    window.paste(bitmap_image("banner"), (0, 0))
    for name, x, y in PLACES:
        window.paste(bitmap_image(name + ending), (x, y))
    return window


def icon_image(icon, scale):
    board = Image.new("RGB", (icon.width, icon.height))
    board.putdata([(205, 205, 205) if (x // 2 + y // 2) % 2 else (160, 160, 160)
                   for y in range(icon.height) for x in range(icon.width)])
    for y in range(icon.height):
        for x in range(icon.width):
            r, g, b, a = icon.pixels[y][x]
            if icon.bits_per_pixel == 32:
                under = board.getpixel((x, y))
                board.putpixel((x, y), tuple((c * a + u * (255 - a)) // 255 for c, u in zip((r, g, b), under)))
            elif not icon.transparent[y][x]:
                board.putpixel((x, y), (r, g, b))
    return board.resize((icon.width * scale, icon.height * scale), Image.NEAREST)


def twice(im):
    return im.resize((im.width * 2, im.height * 2), Image.NEAREST)


def main(out_path):
    icons = asset_files.read_ico(os.path.join(ASSETS, "window.ico")) + \
        asset_files.read_ico(os.path.join(ASSETS, "hand.ico"))
    width = 2 * 690 + 3 * GAP
    height = 4000  # cropped to what is used
    sheet = Image.new("RGB", (width, height), (255, 255, 255))
    draw = ImageDraw.Draw(sheet)

    y = GAP
    for k, (ending, title) in enumerate([("2", "as the window first comes up"), ("1", "normal pictures")]):
        x = GAP + k * (690 + GAP)
        draw.text((x, y), title, fill=INK)
        sheet.paste(window_image(ending), (x, y + 12))
    y += 12 + 496 + GAP

    x = GAP
    for name, _, _ in PLACES:
        normal, highlighted = twice(bitmap_image(name + "1")), twice(bitmap_image(name + "2"))
        if x + 2 * normal.width + 4 > width:
            x, y = GAP, y + 12 + 2 * 80 + GAP
        draw.text((x, y), f"{name}1 / {name}2", fill=INK)
        sheet.paste(normal, (x, y + 12))
        sheet.paste(highlighted, (x + normal.width + 4, y + 12))
        x += 2 * normal.width + 4 + 2 * GAP
    y += 12 + 2 * 80 + GAP

    x = GAP
    for icon in icons:
        draw.text((x, y), f"{icon.width}x{icon.height}, {icon.bits_per_pixel} bpp", fill=INK)
        sheet.paste(icon_image(icon, 6), (x, y + 12))
        x += icon.width * 6 + GAP
    y += 12 + 32 * 6 + GAP
    sheet.crop((0, 0, width, y)).save(out_path)


if __name__ == "__main__":
    main(sys.argv[1])
