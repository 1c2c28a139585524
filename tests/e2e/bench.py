"""The test bench: one private X server, one private Wine prefix, real input
through XTest, screenshots through XGetImage and the pointer through XFixes.

A Bench lives for one test. Everything it starts it ends itself, by process id:
the X server by its pid, Wine by `wineserver -k` under its own prefix."""
import ctypes
import os
import shutil
import signal
import subprocess
import tempfile
import time

from PIL import Image
from Xlib import X, display as xdisplay
from Xlib.ext import xtest

from winepaths import BASE_ENV, to_windows

SCREEN = "1280x1024x24"
PR_SET_CHILD_SUBREAPER = 36

# Wine folds pointer moves queued close together into one: a move that has to
# be seen on its own needs this much quiet after it.
MOVE_GAP = 0.15


def become_subreaper():
    """Wine's background processes (wineserver, services, explorer) outlive the
    programs that started them; as subreaper this process inherits them and can
    reap them instead of leaving zombies for init."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def reap_orphans():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def wait_until(condition, timeout, interval=0.05):
    """Polls condition() until it returns something true; returns that, or the
    last (false) result once timeout seconds have passed."""
    end = time.monotonic() + timeout
    while True:
        result = condition()
        if result or time.monotonic() >= end:
            return result
        time.sleep(interval)


class XServer:
    def __init__(self, workdir):
        read_end, write_end = os.pipe()
        self.log = open(os.path.join(workdir, "xvfb.log"), "wb")
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=self.log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as r:
            while not number.endswith(b"\n"):
                chunk = r.read(1)
                if not chunk:
                    raise RuntimeError("Xvfb ended before it named its display; see xvfb.log")
                number += chunk
        self.name = ":" + number.decode().strip()
        self.dpy = xdisplay.Display(self.name)
        self.root = self.dpy.screen().root
        self.dpy.xfixes_query_version()

    # --- input -----------------------------------------------------------
    def move(self, x, y, gap=MOVE_GAP):
        xtest.fake_input(self.dpy, X.MotionNotify, x=int(x), y=int(y))
        self.dpy.sync()
        if gap:
            time.sleep(gap)

    def down(self, button=1):
        xtest.fake_input(self.dpy, X.ButtonPress, button)
        self.dpy.sync()

    def up(self, button=1):
        xtest.fake_input(self.dpy, X.ButtonRelease, button)
        self.dpy.sync()

    def click(self, button=1, hold=0.05):
        self.down(button)
        time.sleep(hold)
        self.up(button)

    def key(self, *names):
        """Keys by X keysym name, through xdotool, which also maps keysyms that
        the keyboard map lacks (ecaron). No --clearmodifiers: it would also let
        go of a mouse button that a test holds down."""
        subprocess.run(["xdotool", "key", *names], env=dict(os.environ, DISPLAY=self.name),
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    # --- output ----------------------------------------------------------
    def grab(self, x, y, w, h):
        raw = self.root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF)
        return Image.frombytes("RGB", (w, h), raw.data, "raw", "BGRX")

    def cursor(self):
        c = self.dpy.xfixes_get_cursor_image(self.root)
        return {"w": c.width, "h": c.height, "hot": (c.xhot, c.yhot), "pos": (c.x, c.y)}

    def close(self):
        try:
            self.dpy.close()
        except Exception:
            pass
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()


def copy_prefix(template, target):
    """A copy that costs a tenth of a second: the large system folder is hard
    links (Wine only reads it), the registry and the user folders real copies."""
    os.makedirs(target)
    for entry in os.listdir(template):
        src, dst = os.path.join(template, entry), os.path.join(target, entry)
        if entry == "drive_c":
            os.makedirs(dst)
            for sub in os.listdir(src):
                flags = "-al" if sub == "windows" else "-a"
                subprocess.run(["cp", flags, os.path.join(src, sub), dst], check=True)
        elif entry != "wineserver":
            subprocess.run(["cp", "-a", src, dst], check=True)


class Wine:
    def __init__(self, template, workdir, x):
        self.workdir = workdir
        self.prefix = os.path.join(workdir, "prefix")
        copy_prefix(template, self.prefix)
        self.env = dict(os.environ, WINEPREFIX=self.prefix, DISPLAY=x.name, **BASE_ENV)
        self.procs = []
        self._start_server()

    def _start_server(self):
        """One server, up before any program: programs started side by side on
        a prefix without a server each start one, and the losers take their
        server folder with them while another program is still on its way in."""
        subprocess.run(["wineserver", "-p"], env=self.env, check=True, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def socket_ready():
            try:
                name = open(os.path.join(self.prefix, "wineserver")).read().strip()
                folder = os.path.join("/tmp", name)
                return any(os.path.exists(os.path.join(folder, d, "socket")) for d in os.listdir(folder))
            except OSError:
                return False
        if not wait_until(socket_ready, 10):
            raise RuntimeError("wineserver did not come up")

    def start(self, program, args=(), cwd=None, env=None, log_name=None, program_name=None):
        """Starts a Windows program; the pid returned is the Windows process
        itself, so its end is the program's end. stdout and stderr go to a
        file: a pipe held open by Wine's background processes would keep the
        test runner waiting."""
        log_name = log_name or (os.path.basename(program) + ".log")
        log = open(os.path.join(self.workdir, log_name), "ab")
        p = subprocess.Popen(["wine", program_name or program, *args], cwd=cwd or self.workdir,
                             env=dict(self.env, **(env or {})), stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        p.log_path = log.name
        log.close()
        self.procs.append(p)
        return p

    def run(self, args, timeout=30, env=None, cwd=None):
        """Runs a program to its end and returns its output. The output goes
        through a file: a wineserver started by this call inherits the
        descriptors and would hold a pipe open long after the program ended."""
        with tempfile.TemporaryFile(dir=self.workdir) as out:
            subprocess.run(["wine", *args], env=dict(self.env, **(env or {})), cwd=cwd or self.workdir,
                           stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.DEVNULL, timeout=timeout)
            out.seek(0)
            return out.read().decode("utf-8", "replace")

    def reg_query(self, key):
        """The text of `reg query key`, or None when the key does not exist."""
        with tempfile.TemporaryFile(dir=self.workdir) as out:
            done = subprocess.run(["wine", "reg", "query", key], env=self.env, stdin=subprocess.DEVNULL,
                                  stdout=out, stderr=subprocess.DEVNULL, timeout=30)
            out.seek(0)
            text = out.read().decode("utf-8", "replace")
        return text if done.returncode == 0 else None

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for p in self.procs:
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
        subprocess.run(["wineserver", "-w"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=30)


def parse_kv(text):
    values = {}
    for line in text.splitlines():
        key, sep, value = line.partition("=")
        if sep:
            values[key.strip()] = value.rstrip("\r")
    return values


class Recorder:
    """The log of rec.exe: one start line per program that reached it."""

    def __init__(self, path):
        self.path = path

    def entries(self):
        if not os.path.exists(self.path):
            return []
        rows = []
        with open(self.path, "rb") as f:
            for line in f.read().decode("latin-1").splitlines():
                parts = line.split("\t")
                if parts[0] == "start" and len(parts) >= 5:
                    rows.append({"pid": parts[1], "show": int(parts[2]), "cmdline": parts[3], "cwd": parts[4]})
                elif parts[0] == "end":
                    rows.append({"end": parts[1]})
        return rows

    def starts(self):
        return [r for r in self.entries() if "cmdline" in r]

    def ended(self, pid):
        return any(r.get("end") == pid for r in self.entries())

    def wait_starts(self, count, timeout=10):
        return wait_until(lambda: len(self.starts()) >= count, timeout) and self.starts()
