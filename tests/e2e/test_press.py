"""Press and release: what each button shows and what it starts, and when."""
import os
import time

import pytest

import model
from conftest import TRACE_ENV
from model import LIT, NORMAL, all_states
from winepaths import to_windows

PAGES = {
    "ViewProductManuals": "https://www.tamberlode.com/support/documents/quorin_online_help/quorin_online_help.htm",
    "ViewTrainingVideo": "https://www.youtube.com/playlist?list=PLq3TbKz7Lw2017QuorinSetupTraining",
    "VisitOurWebSite": "https://www.tamberlode.com",
}
DOCUMENTS = {"Readme": "Readme.htm", "ViewRequirements": "server_settings.htm"}
OPENERS = ["Install", *DOCUMENTS, *PAGES]


def lit(button):
    s = all_states(NORMAL)
    s[button] = LIT
    return s


def expected_cmdlines(bench, button):
    """What the recorder may see as its command line for each button. The
    setup program gets its own path quoted, as the shell resolved it: Wine
    passes the relative path on, Windows the full one."""
    q = os.path.join(bench.set_dir, "Quorin")
    if button == "Install":
        return ['".\\Quorin\\setup.exe"', f'"{to_windows(os.path.join(q, "setup.exe"))}"']
    target = to_windows(os.path.join(q, DOCUMENTS[button])) if button in DOCUMENTS else PAGES[button]
    return [f'"{to_windows(bench.rec_exe)}" "{target}"']


@pytest.mark.parametrize("mouse", [1, 2, 3], ids=["left", "middle", "right"])
@pytest.mark.parametrize("button", OPENERS)
def test_press_starts_nothing_release_opens(launched, button, mouse):
    b = launched
    b.background_move()
    b.point_at(button)
    b.expect_look(lit(button), what=f"hovering {button}")
    b.x.down(mouse)
    pressed = lit(button)
    if button == "ViewProductManuals":
        pressed[button] = NORMAL
    b.expect_look(pressed, what=f"{button} pressed")
    time.sleep(0.5)
    assert b.rec.starts() == [], f"started on the press of {button}: {b.rec.starts()}"
    b.x.up(mouse)
    starts = b.rec.wait_starts(1)
    assert starts, f"nothing reached the recorder after releasing {button}"
    assert len(starts) == 1 and starts[0]["cmdline"] in expected_cmdlines(b, button), \
        f"recorded starts {starts}, wanted one of {expected_cmdlines(b, button)}"
    released = all_states(NORMAL)
    if button == "ViewProductManuals":
        released[button] = LIT
    b.expect_look(released, what=f"{button} released")
    assert b.proc.poll() is None, "the launcher ended"


@pytest.mark.parametrize("button", OPENERS)
def test_second_click_without_a_move(launched, button):
    b = launched
    b.background_move()
    b.point_at(button)
    b.x.click()
    assert b.rec.wait_starts(1), f"the first click on {button} started nothing"
    b.x.click()
    if button == "ViewProductManuals":
        # Its release leaves it lit, so every click opens the page again.
        assert b.rec.wait_starts(2), "the second click on ViewProductManuals did not open the page again"
        b.x.click()
        assert b.rec.wait_starts(3), "the third click on ViewProductManuals did not open the page again"
        return
    time.sleep(1.0)
    assert len(b.rec.starts()) == 1, f"a second click on {button} with no move between acted: {b.rec.starts()}"
    b.point_at(button, dx=5)
    b.expect_look(lit(button), what=f"{button} after a move back onto it")
    b.x.click()
    assert b.rec.wait_starts(2), f"a click after a new move onto {button} started nothing"


def test_install_runs_in_the_launchers_current_directory(bench):
    bench.launch_and_wait()
    bench.background_move()
    bench.point_at("Install")
    bench.x.click()
    starts = bench.rec.wait_starts(1)
    assert starts, "Install started nothing"
    assert starts[0]["cwd"].rstrip("\\") == to_windows(bench.set_dir), "setup program's working directory"
    assert starts[0]["show"] == 1, "setup program's show state (SW_SHOWNORMAL)"


def test_current_directory_elsewhere_opens_nothing(bench):
    """Launcher in one folder, started from another with no Quorin folder."""
    elsewhere = os.path.join(bench.workdir, "elsewhere")
    os.makedirs(elsewhere)
    bench.proc = bench.launch(cwd=elsewhere)
    bench.window()
    bench.background_move()
    for button in ["Install", "Readme", "ViewRequirements"]:
        bench.point_at(button)
        bench.x.click()
    time.sleep(1.5)
    assert bench.rec.starts() == [], f"opened from the launcher's own folder: {bench.rec.starts()}"
    assert bench.launcher_extra_windows() == [], "the launcher showed a window of its own"
    assert bench.windows() == 1 and bench.proc.poll() is None
    bench.expect_look(all_states(NORMAL), what="after the three clicks")


def test_pages_start_rundll32_with_the_exact_command_line(bench):
    bench.proc = bench.launch_and_wait(env=TRACE_ENV)
    bench.background_move()
    for button in PAGES:
        bench.point_at(button)
        bench.x.click()
        assert bench.rec.wait_starts(list(PAGES).index(button) + 1), f"{button} reached no https handler"
    created = bench.created_processes(bench.proc)
    assert created == [f"rundll32 url.dll FileProtocolHandler {url}" for url in PAGES.values()], \
        f"processes the launcher created: {created}"
