"""The window icon and the hand pointer read back from their .ico files, and
the raw resource files that setup.rc stores them from."""

import os
import struct
from functools import lru_cache

import pytest

import asset_files
from conftest import ASSETS

WINDOW_LAYOUT = [(16, 4), (16, 8), (16, 24), (32, 4), (32, 8), (32, 32)]
STANDARD_16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
               (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
               (255, 0, 255), (0, 255, 255), (255, 255, 255)]


@lru_cache(maxsize=None)
def icon(name):
    return asset_files.read_ico(os.path.join(ASSETS, name))


def drawn(im, x, y):
    """Whether a pixel belongs to the picture rather than the ground."""
    return im.pixels[y][x][3] >= 128 if im.bits_per_pixel == 32 else not im.transparent[y][x]


def nearest(palette, c):
    return min(palette, key=lambda p: sum((a - b) ** 2 for a, b in zip(p, c)))


def borders_ground(im, x, y):
    for dx, dy in [(1, 0), (-1, 0), (0, 1), (0, -1)]:
        nx, ny = x + dx, y + dy
        if not (0 <= nx < im.width and 0 <= ny < im.height) or not drawn(im, nx, ny):
            return True
    return False


def test_window_icon_holds_six_images_in_order():
    images = icon("window.ico")
    assert [(im.width, im.bits_per_pixel) for im in images] == WINDOW_LAYOUT
    for im in images:
        assert im.height == im.width and im.planes == 1
        assert im.colour_count == (16 if im.bits_per_pixel == 4 else 0)


@pytest.mark.parametrize("index", range(6))
def test_window_icon_image_is_two_outlined_shapes_on_a_transparent_ground(index):
    im = icon("window.ico")[index]
    n = im.width
    for y in range(n):
        for x in range(n):
            r, g, b, a = im.pixels[y][x]
            if im.transparent[y][x] and (im.bits_per_pixel != 32 or a == 0):
                assert (r, g, b) == (0, 0, 0), "ground must let the screen show through"
            if im.bits_per_pixel == 32:
                assert im.transparent[y][x] == (a == 0)
    for corner in [(0, 0), (n - 1, 0), (0, n - 1), (n - 1, n - 1), (n // 2, n // 2)]:
        assert not drawn(im, *corner), f"ground at {corner}"
    # Blue in the upper left, orange in the lower right, white around both.
    upper_left, lower_right = im.pixels[n * 6 // 32][n * 14 // 32][:3], im.pixels[n * 26 // 32][n * 14 // 32][:3]
    assert upper_left[2] > upper_left[0] + 100, upper_left
    assert lower_right[0] > lower_right[2] + 100, lower_right
    edge = [im.pixels[y][x][:3] for y in range(n) for x in range(n) if drawn(im, x, y) and borders_ground(im, x, y)]
    assert edge and all(min(c) >= 170 for c in edge), "outline is not white"


def test_four_bit_images_use_the_standard_colours_nearest_to_the_drawing():
    images = icon("window.ico")
    for four, full in [(images[0], images[2]), (images[3], images[5])]:
        assert four.palette == STANDARD_16
        drawing = {full.pixels[y][x][:3] for y in range(full.height) for x in range(full.width) if drawn(full, x, y)}
        allowed = {nearest(STANDARD_16, c) for c in drawing}
        used = {four.pixels[y][x][:3] for y in range(four.height) for x in range(four.width) if drawn(four, x, y)}
        assert used <= allowed
        assert len(used) >= 3, "blue, orange and white should each have a colour"


def test_hand_is_one_black_and_white_image_with_its_mask():
    (hand,) = icon("hand.ico")
    assert (hand.width, hand.height, hand.bits_per_pixel, hand.colour_count) == (32, 32, 1, 2)
    assert hand.palette == [(0, 0, 0), (255, 255, 255)]
    solid = [(x, y) for y in range(32) for x in range(32) if not hand.transparent[y][x]]
    assert (min(x for x, _ in solid), min(y for _, y in solid)) == (9, 2)
    assert (max(x for x, _ in solid), max(y for _, y in solid)) == (25, 23)
    assert [x for x, y in solid if y == 2] == [14, 15], "fingertip"
    assert all(hand.indices[y][x] == 0 for x, y in solid if y == 2)
    assert not hand.transparent[16][16] and hand.indices[16][16] == 1, "the active point lies on the palm"
    for y in range(32):
        for x in range(32):
            if hand.transparent[y][x]:
                assert hand.indices[y][x] == 0
            elif borders_ground(hand, x, y):
                assert hand.indices[y][x] == 0, f"outline at {(x, y)} is not black"
    # The thumb reaches out to the left below the index finger.
    assert min(x for x, y in solid if 10 <= y <= 16) == 9
    assert all(x >= 13 for x, y in solid if y < 10)


def read_group(path):
    data = open(path, "rb").read()
    _, kind, count = struct.unpack_from("<HHH", data, 0)
    assert kind == 1 and len(data) == 6 + 14 * count
    return [struct.unpack_from("<BBBBHHIH", data, 6 + 14 * i) for i in range(count)]


@pytest.mark.parametrize("name,prefix,first_id", [("window.ico", "window", 30001), ("hand.ico", "hand", 30101)])
def test_resource_files_repeat_the_icon_file(name, prefix, first_id):
    ico = open(os.path.join(ASSETS, name), "rb").read()
    images = icon(name)
    group = read_group(os.path.join(ASSETS, prefix + "-group.bin"))
    assert len(group) == len(images)
    for k, (im, entry) in enumerate(zip(images, group)):
        file_entry = struct.unpack_from("<BBBBHHI", ico, 6 + 16 * k)
        assert entry[:7] == file_entry, "group entry differs from the .ico entry"
        assert entry[7] == first_id + k
        assert open(os.path.join(ASSETS, f"{prefix}-{k + 1}.bin"), "rb").read() == im.data
