"""One measured start of one program on the shared X server and Wine: time to
its finished first look, CPU while idle, CPU of the pointer sweep, peak
memory. The program is ended by its own pid afterwards."""
import os
import signal
import time

from Xlib import X
from Xlib.ext import xtest

import procstat
import probes as probelib

IDLE_SECONDS = 10
SWEEP_STEPS = 2000
SWEEP_LOOPS = 4
STEP_PAUSE = 0.001
LOOK_TIMEOUT = 20
OUTSIDE = (1270, 1010)  # off the Wine desktop: nothing is hovered at start


def sweep_path(model):
    """SWEEP_STEPS client points: SWEEP_LOOPS rounds over the banner, the five
    upper buttons, Exit, Install and the white background, in straight lines."""
    stops = [(345, 100)] + [model.centre(b) for b in model.UPPER] + [model.centre("Exit"), (345, 488),
                                                                      model.centre("Install"), (345, 100)]
    legs = list(zip(stops, stops[1:]))
    lengths = [((bx - ax) ** 2 + (by - ay) ** 2) ** 0.5 for (ax, ay), (bx, by) in legs]
    total = sum(lengths) * SWEEP_LOOPS
    points = []
    for i in range(SWEEP_STEPS):
        d = (i * total / SWEEP_STEPS) % sum(lengths)
        for ((ax, ay), (bx, by)), length in zip(legs, lengths):
            if d <= length:
                t = d / length
                points.append((round(ax + t * (bx - ax)), round(ay + t * (by - ay))))
                break
            d -= length
    return points


class Session:
    def __init__(self, x, wine, origin, client, desktop_colour):
        self.x, self.wine = x, wine
        self.origin, self.client = origin, client
        self.desktop_colour = desktop_colour

    def grab_client(self):
        ox, oy = self.origin
        w, h = self.client
        return self.x.root.get_image(ox, oy, w, h, X.ZPixmap, 0xFFFFFFFF).data

    def wait_look(self, probes, start):
        w = self.client[0]
        while time.monotonic() - start < LOOK_TIMEOUT:
            if probelib.matches(self.grab_client(), w, probes):
                return time.monotonic() - start
            time.sleep(0.002)
        raise RuntimeError("the first look did not appear within %d s" % LOOK_TIMEOUT)

    def sweep(self, points):
        ox, oy = self.origin
        dpy = self.x.dpy
        for px, py in points:
            xtest.fake_input(dpy, X.MotionNotify, x=ox + px, y=oy + py)
            dpy.sync()
            time.sleep(STEP_PAUSE)

    def park_pointer(self):
        xtest.fake_input(self.x.dpy, X.MotionNotify, x=OUTSIDE[0], y=OUTSIDE[1])
        self.x.dpy.sync()

    def run(self, program, probes, path, idle):
        """Returns the figures of one start of program (a Unix path)."""
        self.park_pointer()
        time.sleep(0.2)
        start = time.monotonic()
        proc = self.wine.start(program, cwd=os.path.dirname(program), log_name="bench.log")
        try:
            result = {"start_ms": 1000 * self.wait_look(probes, start)}
            if idle:
                before = procstat.cpu_ticks(proc.pid)
                time.sleep(IDLE_SECONDS)
                result["idle_ticks"] = procstat.cpu_ticks(proc.pid) - before
            else:
                time.sleep(0.3)
            ticks, ms = procstat.cpu_ticks(proc.pid), procstat.cpu_ms(proc.pid)
            self.sweep(path)
            time.sleep(0.5)  # moves still queued in Wine are handled now
            result["sweep_ticks"] = procstat.cpu_ticks(proc.pid) - ticks
            result["sweep_ms"] = procstat.cpu_ms(proc.pid) - ms
            self.park_pointer()
            result["hwm_kib"] = procstat.peak_resident_kib(proc.pid)
            return result
        finally:
            self.end(proc)

    def end(self, proc):
        """Ends the program by its pid and waits until its window has left the
        screen, so the next start is not seen in the last one's pixels."""
        if proc.poll() is None:
            os.kill(proc.pid, signal.SIGKILL)
        proc.wait()
        w, h = self.client
        centre = 4 * ((h // 2) * w + w // 2)
        b, g, r = self.desktop_colour[2], self.desktop_colour[1], self.desktop_colour[0]
        end = time.monotonic() + 10
        while time.monotonic() < end:
            raw = self.grab_client()
            if tuple(raw[centre:centre + 3]) == (b, g, r):
                return
            time.sleep(0.01)
        raise RuntimeError("the ended program's window stayed on the screen")
