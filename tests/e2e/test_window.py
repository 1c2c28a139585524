"""The launcher's window as it comes up: settings, first look, pointer."""
import pytest

import model
from model import LIT, NORMAL, all_states

WS_CAPTION = 0x00C00000
WS_SYSMENU = 0x00080000
WS_THICKFRAME = 0x00040000
WS_MINIMIZEBOX = 0x00020000
WS_MAXIMIZEBOX = 0x00010000


def test_window_settings(launched):
    w = launched.info
    style = int(w["style"], 16)
    assert style & WS_CAPTION == WS_CAPTION and style & WS_SYSMENU, f"style {w['style']}: no caption or system menu"
    assert not style & WS_THICKFRAME, f"style {w['style']}: the frame can resize the window"
    assert not style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), f"style {w['style']}: has a minimize or maximize box"
    assert (int(w["client_w"]), int(w["client_h"])) == model.CLIENT

    left, top, right, bottom = map(int, w["window"].split(","))
    wl, wt, wr, wb = map(int, w["work"].split(","))
    # Centred on the work area, to the pixel that integer halving allows.
    assert abs((left + right) - (wl + wr)) <= 1 and abs((top + bottom) - (wt + wb)) <= 1, \
        f"window {w['window']} is not centred in work area {w['work']}"
    assert w["program_icon_loaded"] == "1", "the program has no icon group 1"
    assert w["caption_icon_match"] == "1", "the caption does not show icon group 1 (small image)"


def test_first_look_then_background_move(launched):
    # launched already waited for every button to show its highlighted picture.
    launched.background_move()
    launched.expect_look(all_states(NORMAL), what="after the first move over the banner")


@pytest.mark.parametrize("spot", ["band between rows", "left of Install", "between Install and Exit",
                                  "right of Exit", "below the lower row"])
def test_first_move_over_white_ground(launched, spot):
    x, y = {"band between rows": (345, 393), "left of Install": (50, 440), "between Install and Exit": (345, 440),
            "right of Exit": (640, 440), "below the lower row": (345, 490)}[spot]
    launched.point(x, y)
    launched.expect_look(all_states(NORMAL), what=f"after the first move over the {spot}")


def pointer_at(bench, x, y):
    bench.point(x, y, gap=0.2)
    return bench.x.cursor()


def test_pointer_hand_over_buttons_arrow_elsewhere(launched):
    hand, arrow, wrong = [], [], []
    for button, (bx, by, bw, bh) in model.BUTTON_RECT.items():
        for x, y in ((bx + 1, by + 1), (bx + bw // 2, by + bh // 2), (bx + bw - 2, by + bh - 2)):
            c = pointer_at(launched, x, y)
            if (c["w"], c["h"], c["hot"]) != (32, 32, (16, 16)):
                wrong.append(f"{button} at ({x},{y}): {c['w']}x{c['h']} hot {c['hot']}")
    for where, (x, y) in {"banner": (345, 100), "banner bottom row": (10, 324), "band": (345, 393),
                          "left margin": (50, 440), "gap": (345, 440), "right margin": (650, 440),
                          "bottom": (345, 490), "just above Install": (200, 400)}.items():
        c = pointer_at(launched, x, y)
        if (c["w"], c["h"], c["hot"]) == (32, 32, (16, 16)):
            wrong.append(f"{where} at ({x},{y}): the hand, wanted the arrow")
    assert not wrong, "pointer shapes: " + "; ".join(wrong)
