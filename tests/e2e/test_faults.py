"""Fault bench: storms of input, crowds of launchers, damaged sets."""
import os
import random
import shutil
import stat
import time

import pytest

import bench as benchlib


def test_event_storm(launched):
    b = launched
    rnd = random.Random(2017)
    ox, oy = b.origin()
    end = time.monotonic() + 20
    held = set()
    count = 0
    while time.monotonic() < end:
        r = rnd.random()
        # Around the window too, but never on its caption: a drag there moves it.
        x, y = ox + rnd.randint(-60, 750), oy + rnd.randint(0, 560)
        if 375 <= x - ox < 590 and 395 <= y - oy < 490:
            continue  # Exit would end the launcher, as it should
        if r < 0.6:
            b.x.move(x, y, gap=0)
        elif r < 0.8:
            button = rnd.choice([1, 2, 3])
            (b.x.up if button in held else b.x.down)(button)
            held ^= {button}
        elif r < 0.82:
            b.x.key(rnd.choice(["a", "Return", "space", "Tab", "ecaron", "F1"]))
        count += 1
        if count % 50 == 0:
            time.sleep(0.01)
    for button in held:
        b.x.up(button)
    b.x.move(1270, 1010)
    assert b.proc.poll() is None, f"the launcher ended during {count} events"
    assert b.windows() == 1
    seen = benchlib.wait_until(lambda: (lambda s: s if "other" not in s.values() else None)(
        b.art.classify(b.shot())), 3)
    shot = b.shot()
    if not seen:
        shot.save(os.path.join(b.workdir, "storm_end.png"))
    assert seen, f"after the storm a button shows neither of its pictures: {b.art.classify(shot)}"


def test_eight_at_once(bench):
    for round_ in range(3):
        procs = [bench.launch(log_name=f"crowd{round_}_{i}.log") for i in range(8)]
        first = bench.window()
        time.sleep(2)
        assert bench.windows() == 1, f"round {round_}: more than one launcher window"
        boxes = [w for w in bench.top_windows() if w[1] == "Quorin for Kestrane 2015 Setup"]
        assert len(boxes) == 7, f"round {round_}: {len(boxes)} single-instance messages, wanted 7"
        # The winner's window may have come up over the messages: close it
        # first, so that nothing covers their OK buttons.
        bench.info = first
        bench.point(345, 100)
        bench.x.click()
        bench.x.key("Escape")
        waiting = benchlib.wait_until(lambda: len([p for p in procs if p.poll() is None]) == 7, 10)
        assert waiting, f"round {round_}: the launcher with the window did not end alone"
        for _ in range(7):
            bench.dismiss_message_box()
        assert benchlib.wait_until(lambda: all(p.poll() is not None for p in procs), 10), \
            f"round {round_}: a launcher hangs: {[p.pid for p in procs if p.poll() is None]}"


def no_quorin(b):
    shutil.rmtree(os.path.join(b.set_dir, "Quorin"))


def setup_not_a_program(b):
    with open(os.path.join(b.set_dir, "Quorin", "setup.exe"), "w") as f:
        f.write("not a program\n")


def readme_a_folder(b):
    path = os.path.join(b.set_dir, "Quorin", "Readme.htm")
    os.unlink(path)
    os.makedirs(path)


def read_only(b):
    for root, dirs, files in os.walk(b.set_dir):
        for name in files + dirs:
            p = os.path.join(root, name)
            os.chmod(p, os.stat(p).st_mode & ~(stat.S_IWUSR | stat.S_IWGRP | stat.S_IWOTH))
    os.chmod(b.set_dir, 0o555)


def renamed(b):
    os.rename(os.path.join(b.set_dir, "setup.exe"), os.path.join(b.set_dir, "launch.bin"))


DAMAGE = {"no Quorin folder": (no_quorin, None), "setup.exe not a program": (setup_not_a_program, None),
          "Readme.htm a folder": (readme_a_folder, None), "read-only set": (read_only, None),
          "renamed launch.bin": (renamed, "launch.bin")}


@pytest.mark.parametrize("damage", list(DAMAGE))
def test_damaged_set(bench, damage):
    spoil, name = DAMAGE[damage]
    spoil(bench)
    program = os.path.join(bench.set_dir, name) if name else None
    bench.launch_and_wait(program=program)
    bench.background_move()
    for button in ["Install", "Readme", "ViewRequirements"]:
        bench.point_at(button)
        bench.x.click()
    time.sleep(1.5)
    assert bench.proc.poll() is None, f"{damage}: the launcher ended"
    extra = bench.launcher_extra_windows()
    own = [w for w in extra if w[1] in ("Tamberlode 2017 Setup", "Quorin for Kestrane 2015 Setup")]
    assert own == [], f"{damage}: a message of the launcher's own: {own} (all extra windows: {extra})"
