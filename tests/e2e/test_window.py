"""The launcher's window as it comes up: settings, first look, pointer, and
the one size and place it keeps whatever show state its start asks for."""
import os
import time

import pytest

import bench as benchlib
import model
from conftest import CAPTION
from model import NORMAL, all_states
from winepaths import to_windows

WS_CAPTION = 0x00C00000
WS_SYSMENU = 0x00080000
WS_THICKFRAME = 0x00040000
WS_MINIMIZEBOX = 0x00020000
WS_MAXIMIZEBOX = 0x00010000


def assert_fixed_size_and_centred(w, what=""):
    assert (int(w["client_w"]), int(w["client_h"])) == model.CLIENT, f"client area {what}"
    left, top, right, bottom = map(int, w["window"].split(","))
    wl, wt, wr, wb = map(int, w["work"].split(","))
    # Centred on the work area, to the pixel that integer halving allows.
    assert abs((left + right) - (wl + wr)) <= 1 and abs((top + bottom) - (wt + wb)) <= 1, \
        f"window {w['window']} {what} is not centred in work area {w['work']}"


def test_window_settings(launched):
    w = launched.info
    style = int(w["style"], 16)
    assert style & WS_CAPTION == WS_CAPTION and style & WS_SYSMENU, f"style {w['style']}: no caption or system menu"
    assert not style & WS_THICKFRAME, f"style {w['style']}: the frame can resize the window"
    assert not style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), f"style {w['style']}: has a minimize or maximize box"
    assert_fixed_size_and_centred(w)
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


def is_hand(cursor):
    """The hand icon as X shows it: 32 by 32, active point at its centre.
    Wine's arrow is 10 by 16 with its tip at (1, 1)."""
    return (cursor["w"], cursor["h"], cursor["hot"]) == (32, 32, (16, 16))


def pointer_at(bench, x, y):
    bench.point(x, y, gap=0.2)
    return bench.x.cursor()


def test_pointer_hand_over_buttons_arrow_elsewhere(launched):
    wrong = []
    for button, (bx, by, bw, bh) in model.BUTTON_RECT.items():
        for x, y in ((bx + 1, by + 1), (bx + bw // 2, by + bh // 2), (bx + bw - 2, by + bh - 2)):
            c = pointer_at(launched, x, y)
            if not is_hand(c):
                wrong.append(f"{button} at ({x},{y}): {c['w']}x{c['h']} hot {c['hot']}")
    for where, (x, y) in {"banner": (345, 100), "banner bottom row": (10, 324), "band": (345, 393),
                          "left margin": (50, 440), "gap": (345, 440), "right margin": (650, 440),
                          "bottom": (345, 490), "just above Install": (200, 400)}.items():
        c = pointer_at(launched, x, y)
        if is_hand(c):
            wrong.append(f"{where} at ({x},{y}): the hand, wanted the arrow")
    assert not wrong, "pointer shapes: " + "; ".join(wrong)


# Windows does not ask a window that holds the mouse for its pointer: the
# shape must follow the pointer all the same while a button is held.
@pytest.mark.parametrize("drag", ["from Install onto the banner", "from the ground onto View Readme"])
def test_pointer_follows_a_held_drag(launched, drag):
    start, end, want_hand = {"from Install onto the banner": (model.centre("Install"), (345, 100), False),
                             "from the ground onto View Readme": ((50, 440), model.centre("Readme"), True)}[drag]
    launched.background_move()
    before = pointer_at(launched, *start)
    launched.x.down()
    try:
        # A move queued before the press has taken the mouse is still asked
        # about as if nothing held it: move once the press is in.
        time.sleep(0.3)
        launched.point((start[0] + end[0]) // 2, (start[1] + end[1]) // 2)
        launched.point(*end, gap=0.3)
        during = launched.x.cursor()
    finally:
        launched.x.up()
    assert is_hand(during) == want_hand, f"{drag}: {during['w']}x{during['h']} hot {during['hot']} with the button held"
    assert is_hand(before) != want_hand, f"{drag}: the shape at the start was already the one wanted at the end"


SW_SHOWMAXIMIZED, SW_RESTORE = 3, 9


def start_with(bench, option):
    """`start /max` or `start /min`, as from a command prompt: the starter's
    show state reaches the launcher in its start-up information."""
    program = to_windows(os.path.join(bench.set_dir, "setup.exe"))
    bench.proc = bench.wine.start("start", args=[option, "/wait", program], cwd=bench.set_dir, log_name="setup.log")
    return bench.window()


def window_when(bench, key, value):
    return benchlib.wait_until(lambda: (lambda i: i if i[key] == value else None)(bench.window()), 5)


def start_minimized_then_restore(bench):
    assert start_with(bench, "/min")["iconic"] == "1", "a minimized start did not start minimized"
    bench.probe("show", CAPTION, str(SW_RESTORE))
    return window_when(bench, "iconic", "0")


def maximized_once_shown(bench):
    # What Windows itself may do to a process's first window when its starter
    # asked for a maximized one, whatever ShowWindow is passed.
    bench.launch_and_wait()
    before = bench.info
    bench.probe("show", CAPTION, str(SW_SHOWMAXIMIZED))
    w = window_when(bench, "zoomed", "1")
    assert w, "the window could not be maximized from outside at all"
    assert w["window"] == before["window"], f"maximized, the window went from {before['window']} to {w['window']}"
    return w


SHOW_STATES = {"start /max": lambda bench: start_with(bench, "/max"),
               "start /min, restored": start_minimized_then_restore,
               "maximized once shown": maximized_once_shown}


@pytest.mark.parametrize("show_state", list(SHOW_STATES))
def test_show_state_keeps_size_and_place(bench, show_state):
    w = SHOW_STATES[show_state](bench)
    assert w, f"{show_state}: the window did not come back"
    assert_fixed_size_and_centred(w, show_state)
    bench.info = w
    bench.expect_look(all_states("both"), what=show_state)
