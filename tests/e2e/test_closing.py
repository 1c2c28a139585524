"""Closing: every way out ends the launcher and leaves what it started."""
import os
import time

import pytest

import bench as benchlib
from conftest import CAPTION

HOLD = {"REC_HOLD_MS": "5000"}


def close_box(info):
    """Centre of the close box that the Wine desktop draws at the caption's
    right end, worked out from the frame and caption sizes."""
    left, top, right, _ = map(int, info["window"].split(","))
    frame = int(info["client_x"]) - left
    caption = int(info["client_y"]) - top - frame
    return right - frame - caption // 2 - 1, top + frame + caption // 2


def focus(bench):
    bench.point(345, 100)
    bench.x.click()
    time.sleep(0.2)


WAYS = {
    "Exit left": lambda b: (b.point_at("Exit"), b.x.click(1)),
    "Exit middle": lambda b: (b.point_at("Exit"), b.x.click(2)),
    "Exit right": lambda b: (b.point_at("Exit"), b.x.click(3)),
    "Esc": lambda b: (focus(b), b.x.key("Escape")),
    "close box": lambda b: (b.x.move(*close_box(b.info)), b.x.click()),
    "Alt+F4": lambda b: (focus(b), b.x.key("alt+F4")),
}


@pytest.mark.parametrize("way", list(WAYS))
def test_way_out_leaves_the_started_program_running(bench, way):
    bench.launch_and_wait(env=HOLD)
    bench.background_move()
    bench.point_at("Install")
    bench.x.click()
    started = bench.rec.wait_starts(1)
    assert started, "Install started nothing"
    WAYS[way](bench)
    assert bench.ended(bench.proc, 10), f"{way}: the launcher is still running"
    assert not bench.rec.ended(started[0]["pid"]), "the started program ended with the launcher"
    assert benchlib.wait_until(lambda: bench.rec.ended(started[0]["pid"]), 10), \
        "the started program did not run on to its own end"


def test_esc_while_a_button_is_held_opens_nothing(launched):
    b = launched
    focus(b)
    b.point_at("Install")
    b.x.down()
    b.x.key("Escape")
    assert b.ended(b.proc, 10), "Esc with a mouse button held did not end the launcher"
    b.x.up()
    time.sleep(1)
    assert b.rec.starts() == [], f"a release after the end started {b.rec.starts()}"


def test_other_keys_leave_it_open(launched):
    b = launched
    focus(b)
    for key in ["a", "Return", "space", "Tab", "F1", "Delete", "BackSpace", "ecaron"]:
        b.x.key(key)
    time.sleep(1)
    assert b.proc.poll() is None, "a key other than Esc ended the launcher"
    assert b.windows() == 1
    assert b.launcher_extra_windows() == []


def test_page_with_rundll32_missing_shows_the_error_over_a_stopped_window_then_ends(launched):
    b = launched
    for folder in ("system32", "syswow64"):
        path = os.path.join(b.wine.prefix, "drive_c", "windows", folder, "rundll32.exe")
        if os.path.exists(path):
            os.unlink(path)  # a hard link: the template keeps its own
    b.background_move()
    b.point_at("VisitOurWebSite")
    b.x.click()
    boxes = benchlib.wait_until(b.launcher_extra_windows, 10)
    assert boxes, "no error message when rundll32 could not be started"
    assert b.proc.poll() is None, "ended before the error was shown"
    assert b.window()["enabled"] == "0", "the window under the error box still takes input"

    # Neither button beside the box does anything, nor does a close request.
    for button in ("Install", "VisitOurWebSite"):
        b.point_at(button)
        b.x.click()
    assert b.probe("close", CAPTION)["posted"] == "1"
    time.sleep(1.5)
    assert b.rec.starts() == [], "Install started the setup program under the error box"
    assert b.launcher_extra_windows() == boxes, f"error boxes now {b.launcher_extra_windows()}, first {boxes}"
    assert b.proc.poll() is None and b.windows() == 1, "the window closed under its error box"
    b.x.key("Return")
    assert b.ended(b.proc, 10), f"still running after its error box {boxes} was dismissed"
    assert b.rec.starts() == []


def test_end_of_the_windows_session_unloads_it(bench):
    # wineboot -e sends WM_QUERYENDSESSION and WM_ENDSESSION to every
    # top-level window, as a log-off does, and then ends what is left; the
    # window trace shows that the launcher hid and destroyed its window itself.
    bench.proc = bench.launch_and_wait(env={"WINEDEBUG": "+pid,+win"})
    bench.wine.run(["wineboot", "-e"])
    assert bench.ended(bench.proc, 10), "the end of the session did not end the launcher"
    own = "%04x:" % int(bench.info["pid"])
    with open(bench.proc.log_path, "rb") as f:
        trace = [line for line in f.read().decode("utf-8", "replace").splitlines() if line.startswith(own)]
    hidden = [i for i, line in enumerate(trace) if "show_window" in line and "cmd=0," in line]
    destroyed = [i for i, line in enumerate(trace) if "NtUserDestroyWindow" in line]
    assert hidden and destroyed, "the launcher neither hid nor destroyed its window: it was ended from outside"
    assert hidden[0] < destroyed[0], "the window was destroyed before it left the screen"
