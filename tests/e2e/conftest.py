"""The `bench` fixture: a private X server and Wine prefix for one test, the
launcher inside an installation set whose programs are recorders, and the
helpers that look at what it shows. Paths come from ctest's environment."""
import os
import re
import shutil
import time

import pytest

import bench as benchlib
import model
from winepaths import to_windows

CAPTION = "Tamberlode 2017 Setup"
TRACE_ENV = {"WINEDEBUG": "+pid,+process"}
TITLE_OTHER = "Quorin for Kestrane 2015 Setup"


def setting(name):
    value = os.environ.get(name)
    if not value:
        pytest.fail(f"{name} is not set; run the end-to-end tests through ctest")
    return value


@pytest.hookimpl(tryfirst=True, hookwrapper=True)
def pytest_runtest_makereport(item, call):
    outcome = yield
    report = outcome.get_result()
    setattr(item, "report_" + report.when, report)


def pytest_sessionstart(session):
    benchlib.become_subreaper()


class Bench:
    def __init__(self, name):
        self.workdir = os.path.join(setting("E2E_OUT"), re.sub(r"[^A-Za-z0-9_.-]+", "_", name))
        # The old folder goes only after the new one exists: Wine names its
        # server after the prefix's inode, and a reused inode could meet a
        # server of the last run that is still on its way out.
        old = self.workdir + ".old"
        shutil.rmtree(old, ignore_errors=True)
        if os.path.exists(self.workdir):
            os.rename(self.workdir, old)
        os.makedirs(self.workdir)
        shutil.rmtree(old, ignore_errors=True)
        self.setup_exe = setting("E2E_SETUP")
        self.probe_exe = setting("E2E_PROBE")
        self.rec_exe = setting("E2E_REC")
        self.art = model.Artwork(setting("E2E_ASSETS"))
        self.x = benchlib.XServer(self.workdir)
        self.wine = benchlib.Wine(os.path.join(setting("E2E_TEMPLATE"), "prefix"), self.workdir, self.x)
        self.rec = benchlib.Recorder(os.path.join(self.workdir, "rec.log"))
        self.wine.env["REC_LOG"] = to_windows(self.rec.path)
        self.info = None
        # Outside the Wine desktop: the window must come up with no pointer on it.
        self.x.move(1270, 1010, gap=0)
        self.set_dir = self.make_set(os.path.join(self.workdir, "set"))

    # --- the installation set ------------------------------------------------
    def make_set(self, folder, launcher_name="setup.exe", quorin=True):
        """The launcher beside a Quorin folder whose setup program records its
        start and whose two pages the .htm handler (also a recorder) gets."""
        os.makedirs(folder, exist_ok=True)
        shutil.copy(self.setup_exe, os.path.join(folder, launcher_name))
        if quorin:
            q = os.path.join(folder, "Quorin")
            os.makedirs(q, exist_ok=True)
            shutil.copy(self.rec_exe, os.path.join(q, "setup.exe"))
            for page in ("Readme.htm", "server_settings.htm"):
                with open(os.path.join(q, page), "w") as f:
                    f.write("<html><body>" + page + "</body></html>\n")
        return folder

    # --- the launcher ------------------------------------------------------
    def launch(self, cwd=None, program=None, env=None, log_name="setup.log"):
        program = program or os.path.join(self.set_dir, "setup.exe")
        return self.wine.start(program, cwd=cwd or self.set_dir, env=env, log_name=log_name)

    def probe(self, *args):
        return benchlib.parse_kv(self.wine.run([self.probe_exe, *args]))

    def window(self, timeout=20):
        """The launcher's window as the probe sees it, once it is up."""
        info = benchlib.wait_until(lambda: self._window_if_up(), timeout, interval=0.1)
        assert info, f"no window captioned {CAPTION!r} within {timeout} s"
        self.info = info
        return info

    def _window_if_up(self):
        info = self.probe("window", CAPTION, to_windows(self.setup_exe))
        return info if int(info.get("count", 0)) >= 1 else None

    def top_windows(self):
        """(pid, caption, class) of every visible top-level window."""
        kv = self.probe("list")
        return [(int(kv[f"window{i}_pid"]), kv[f"window{i}_caption"], kv[f"window{i}_class"])
                for i in range(int(kv.get("windows", 0)))]

    def launcher_extra_windows(self):
        """Windows of the launcher's process other than its own main window:
        a message of its own, or one the shell shows on its behalf."""
        pid = int(self.info["pid"])
        return [w for w in self.top_windows() if w[0] == pid and (w[1] != CAPTION or w[2] == "#32770")]

    def windows(self):
        return int(self.probe("window", CAPTION).get("count", 0))

    def message_box(self, timeout=20):
        box = benchlib.wait_until(lambda: self._box_if_up(), timeout, interval=0.1)
        assert box, f"no message box titled {TITLE_OTHER!r} within {timeout} s"
        return box

    def dismiss_message_box(self):
        """Clicks OK on the uppermost single-instance message. Keys would go to
        whichever window has the focus; a click goes to the box under it."""
        box = self.message_box()
        before = int(box["count"])
        button = next(i for i in range(int(box["children"])) if box[f"child{i}_class"].lower() == "button")
        left, top, right, bottom = map(int, box[f"child{button}_rect"].split(","))
        self.x.move((left + right) // 2, (top + bottom) // 2, gap=0.05)
        self.x.click()
        gone = benchlib.wait_until(lambda: int(self.probe("msgbox", TITLE_OTHER).get("count", 0)) < before, 5)
        if not gone:
            self.screen().save(os.path.join(self.workdir, "box_stayed.png"))
        assert gone, "a single-instance message stayed up after OK was clicked"

    def _box_if_up(self):
        info = self.probe("msgbox", TITLE_OTHER)
        return info if int(info.get("count", 0)) >= 1 else None

    def launch_and_wait(self, **kw):
        proc = self.proc = self.launch(**kw)
        self.window()
        # The first look is painted once the window is mapped; wait for it
        # rather than for a fixed time.
        self.expect_look(model.all_states("both"), what="as first shown")
        return proc

    # --- where things are on the screen ----------------------------------------
    def origin(self):
        return int(self.info["client_x"]), int(self.info["client_y"])

    def to_screen(self, x, y):
        ox, oy = self.origin()
        return ox + x, oy + y

    def point_at(self, button, dx=0, dy=0, gap=benchlib.MOVE_GAP):
        self.x.move(*self.to_screen(*model.centre(button, dx, dy)), gap=gap)

    def point(self, x, y, gap=benchlib.MOVE_GAP):
        """A point in client coordinates."""
        self.x.move(*self.to_screen(x, y), gap=gap)

    def shot(self):
        ox, oy = self.origin()
        return self.x.grab(ox, oy, *model.CLIENT)

    def screen(self):
        return self.x.grab(0, 0, 1024, 768)

    def expect_look(self, states, timeout=3, what=""):
        """Waits until the client area is exactly the composition for states;
        on failure saves what was seen and says which picture each button shows."""
        want = self.art.compose(states)
        got = benchlib.wait_until(lambda: (lambda s: s if model.same(s, want) else None)(self.shot()), timeout)
        if got:
            return
        seen = self.shot()
        tag = re.sub(r"[^A-Za-z0-9]+", "_", what or "look")
        seen.save(os.path.join(self.workdir, f"seen_{tag}.png"))
        want.save(os.path.join(self.workdir, f"wanted_{tag}.png"))
        count, box = model.differing_pixels(seen, want)
        wanted = {b: ("lit" if s == "both" else s) for b, s in states.items()}
        raise AssertionError(f"client area {what}: {count} pixels differ (box {box}); "
                             f"buttons seen {self.art.classify(seen)}, wanted {wanted}; screenshots in {self.workdir}")

    def background_move(self):
        """A move over the banner: every button back to normal."""
        self.point(345, 100)

    def created_processes(self, proc):
        """Command lines of the processes that the launcher itself created, from
        Wine's process trace (launch with TRACE_ENV); children inherit the trace,
        so lines are kept by the launcher's process id."""
        pid = "%04x:" % int(self.info["pid"])
        lines = []
        with open(proc.log_path, "rb") as f:
            for raw in f.read().decode("utf-8", "replace").splitlines():
                m = re.match(r'([0-9a-f]{4}):[0-9a-f]{4}:trace:process:CreateProcessInternalW app (.*?) cmdline L"(.*)"',
                             raw)
                if m and raw.startswith(pid):
                    lines.append(m.group(3).replace('\\\\', '\\'))
        return lines

    def ended(self, proc, timeout=10):
        try:
            proc.wait(timeout)
            return True
        except Exception:
            return False

    def close(self, failed):
        if failed:
            try:
                self.screen().save(os.path.join(self.workdir, "screen_at_failure.png"))
            except Exception:
                pass
        self.wine.close()
        self.x.close()
        benchlib.reap_orphans()


@pytest.fixture
def bench(request):
    b = Bench(request.node.name)
    yield b
    report = getattr(request.node, "report_call", None)
    b.close(failed=report is not None and report.failed)


@pytest.fixture
def launched(bench):
    """The launcher up in its own set, as first shown."""
    bench.proc = bench.launch_and_wait()
    return bench
