"""The fifteen bitmaps read back as Windows will read them: format, size, the
colours of ground and ink, where the bar lies, and the rule that a highlighted
upper-row picture has its normal partner's shapes in the same pixels."""

import os
from functools import lru_cache

import pytest

import asset_files
from conftest import ASSETS

SMALL = ["ViewRequirements", "Readme", "ViewProductManuals", "ViewTrainingVideo", "VisitOurWebSite"]
NORMAL_GROUND, NORMAL_INK = (240, 240, 240), (100, 100, 100)
HIGHLIGHT_GROUND, HIGHLIGHT_INK = (255, 255, 255), (0, 102, 179)

# name, bar colour (filled bar or outline), label colour
LARGE = [
    ("InstallQuorin1", (0, 134, 219), (255, 255, 255)),
    ("InstallQuorin2", (0, 94, 153), (255, 255, 255)),
    ("Exit1", (0, 102, 179), (0, 102, 179)),
    ("Exit2", (0, 94, 153), (0, 105, 174)),
]
BAR_LEFT, BAR_TOP, BAR_RIGHT, BAR_BOTTOM = 10, 16, 189, 51  # inclusive pixels
WHITE = (255, 255, 255)

BUTTONS = [n + e for n in SMALL for e in "12"] + [n for n, _, _ in LARGE]
SIZES = [("banner", 690, 325)] + [(n, 138, 60) for n in SMALL for n in (n + "1", n + "2")] + \
        [(n, 200, 80) for n, _, _ in LARGE]


@lru_cache(maxsize=None)
def picture(name):
    return asset_files.read_bmp(os.path.join(ASSETS, name + ".bmp"))


def distance(a, b):
    return max(abs(x - y) for x, y in zip(a, b))


def coverage_normal(p):
    """Ink coverage 0..255 that turns the normal ground into pixel p."""
    return round((NORMAL_GROUND[0] - p[0]) * 255 / (NORMAL_GROUND[0] - NORMAL_INK[0]))


def coverage_highlighted(p):
    return HIGHLIGHT_GROUND[0] - p[0]


def mixed(ground, ink, a):
    return tuple((g * (255 - a) + i * a) / 255 for g, i in zip(ground, ink))


@pytest.mark.parametrize("name,width,height", SIZES)
def test_bitmap_is_24_bit_uncompressed_bottom_up_at_its_size(name, width, height):
    bmp = picture(name)
    assert (bmp.width, bmp.height) == (width, height)
    assert (bmp.bits_per_pixel, bmp.compression, bmp.bottom_up) == (24, 0, True)


@pytest.mark.parametrize("role", SMALL)
def test_small_pair_has_its_colours_and_the_same_ink_pixels(role):
    normal, highlighted = picture(role + "1"), picture(role + "2")
    ink_normal, ink_highlighted = set(), set()
    for y in range(60):
        for x in range(138):
            n, h = normal.at(x, y), highlighted.at(x, y)
            assert n[0] == n[1] == n[2] and NORMAL_INK[0] <= n[0] <= NORMAL_GROUND[0], (x, y, n)
            a = coverage_highlighted(h)
            assert distance(h, mixed(HIGHLIGHT_GROUND, HIGHLIGHT_INK, a)) <= 1, (x, y, h)
            assert abs(coverage_normal(n) - a) <= 1, (x, y, n, h)
            if n != NORMAL_GROUND:
                ink_normal.add((x, y))
            if h != HIGHLIGHT_GROUND:
                ink_highlighted.add((x, y))
    assert ink_normal == ink_highlighted
    assert any(normal.at(x, y) == NORMAL_INK for x, y in ink_normal)
    assert any(highlighted.at(x, y) == HIGHLIGHT_INK for x, y in ink_highlighted)


@pytest.mark.parametrize("role", SMALL)
def test_small_picture_has_a_centred_symbol_above_a_label_that_fits(role):
    ink = {(x, y) for y in range(60) for x in range(138) if picture(role + "1").at(x, y) != NORMAL_GROUND}
    rows = sorted({y for _, y in ink})
    gaps = [(a, b) for a, b in zip(rows, rows[1:]) if b - a > 1]
    assert len(gaps) == 1, f"symbol and label should be two bands of rows, got gaps {gaps}"
    split = gaps[0][1]
    symbol = [x for x, y in ink if y < split]
    label = [x for x, y in ink if y >= split]
    assert abs((min(symbol) + max(symbol)) / 2 - 68.5) <= 1.5
    assert abs((min(label) + max(label)) / 2 - 68.5) <= 1.5
    assert min(label) >= 2 and max(label) <= 135, "label touches the picture's edge"
    assert min(y for _, y in ink) >= 2 and max(y for _, y in ink) <= 57


@pytest.mark.parametrize("name,bar,label", LARGE)
def test_large_picture_has_its_bar_in_place_with_its_label(name, bar, label):
    bmp = picture(name)
    for corner in [(0, 0), (199, 0), (0, 79), (199, 79)]:
        assert bmp.at(*corner) == WHITE
    near_bar = [(x, y) for y in range(80) for x in range(200) if distance(bmp.at(x, y), bar) <= 24]
    xs, ys = [x for x, _ in near_bar], [y for _, y in near_bar]
    assert (min(xs), min(ys), max(xs), max(ys)) == (BAR_LEFT, BAR_TOP, BAR_RIGHT, BAR_BOTTOM)
    # The ends are semicircles: the bar's corners are not the bar's colour.
    for corner in [(BAR_LEFT, BAR_TOP), (BAR_RIGHT, BAR_TOP), (BAR_LEFT, BAR_BOTTOM), (BAR_RIGHT, BAR_BOTTOM)]:
        assert distance(bmp.at(*corner), bar) > 24
    # Edges of the bar along its straight sides and at its middle height.
    for point in [(100, BAR_TOP), (100, BAR_BOTTOM), (BAR_LEFT, 34), (BAR_RIGHT, 33)]:
        assert distance(bmp.at(*point), bar) <= 24, point
    label_pixels = [(x, y) for y in range(BAR_TOP + 3, BAR_BOTTOM - 2) for x in range(30, 170)
                    if bmp.at(x, y) == label]
    assert label_pixels, "no pixel of the label's colour in the bar"
    lx = [x for x, _ in label_pixels]
    ly = [y for _, y in label_pixels]
    assert abs((min(lx) + max(lx)) / 2 - 99.5) <= 2 and abs((min(ly) + max(ly)) / 2 - 33.5) <= 2


def pale_blue(p):
    return p != WHITE and p[2] > p[0] and min(p) >= 120


@pytest.mark.parametrize("name", ["InstallQuorin1", "InstallQuorin2"])
def test_filled_bar_casts_a_pale_blue_shadow_all_round(name):
    bmp = picture(name)
    for point in [(100, BAR_TOP - 1), (100, BAR_BOTTOM + 1), (BAR_LEFT - 1, 34), (BAR_RIGHT + 1, 34)]:
        assert pale_blue(bmp.at(*point)), (point, bmp.at(*point))


def test_exit_glows_inside_its_outline_the_highlighted_one_more():
    inside = (100, BAR_TOP + 3)
    faint, strong = picture("Exit1").at(*inside), picture("Exit2").at(*inside)
    assert pale_blue(faint) and pale_blue(strong)
    assert sum(strong) < sum(faint)
    assert any(picture("Exit2").at(x, y) == (239, 247, 253) for y in range(80) for x in range(200))
    for name in ["Exit1", "Exit2"]:
        # Outside the outline the ground stays white.
        assert picture(name).at(100, BAR_TOP - 2) == WHITE and picture(name).at(BAR_LEFT - 2, 34) == WHITE


def test_no_two_button_pictures_are_the_same():
    seen = {}
    for name in BUTTONS:
        pixels = tuple(map(tuple, picture(name).pixels))
        assert pixels not in seen, f"{name} is the same picture as {seen.get(pixels)}"
        seen[pixels] = name


def test_banner_shows_its_parts_on_the_blue_ground():
    bmp = picture("banner")
    counts = {}
    for row in bmp.pixels:
        for p in row:
            counts[p] = counts.get(p, 0) + 1
    assert max(counts, key=counts.get) == (0, 124, 206)

    def region_has(colour_test, left, top, right, bottom, at_least):
        hits = sum(1 for y in range(top, bottom) for x in range(left, right) if colour_test(bmp.at(x, y)))
        return hits >= at_least

    is_white = lambda p: p == WHITE
    is_orange = lambda p: p[0] > 230 and 120 < p[1] < 180 and p[2] < 80
    assert region_has(is_white, 0, 0, 230, 80, 100), "maker's logo at the upper left"
    assert region_has(is_white, 100, 110, 590, 185, 8000), "product name across the middle"
    assert region_has(is_orange, 345, 190, 690, 240, 100), "year below the name at the right"
    assert region_has(is_white, 400, 190, 690, 240, 300), "platform below the name at the right"
    assert region_has(lambda p: min(p) > 200, 0, 200, 200, 325, 300), "globe at the lower left"
