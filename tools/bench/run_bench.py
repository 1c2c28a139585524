#!/usr/bin/python3
"""The launcher's benchmark: setup.exe against bare.exe (a plain window of the
same size and kind) on one private Xvfb and one Wine prefix, started in turn
A B A B, figures per start and the launcher/bare ratio pair by pair.

    run_bench.py [--pairs N] [--idle-pairs K] [--build build/win32]

Not a test: it prints what it measured and whether each target is met."""
import argparse
import os
import platform
import shlex
import shutil
import subprocess
import sys
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
import bench as benchlib  # noqa: E402  (the e2e bench: X server, Wine prefix)
import model  # noqa: E402

import files  # noqa: E402
import probes as probelib  # noqa: E402
import session as sessionlib  # noqa: E402
import table  # noqa: E402

LAUNCHER_CAPTION = "Tamberlode 2017 Setup"
BARE_CAPTION = "Bare Window"


def arguments():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--pairs", type=int, default=12, help="A B pairs of starts (at least 10 for the figures)")
    p.add_argument("--idle-pairs", type=int, default=4,
                   help="of those, how many also sit 10 s idle after start (each costs 20 s)")
    p.add_argument("--build", default=os.path.join(ROOT, "build", "win32"), help="the win32 build tree")
    return p.parse_args()


def machine_facts():
    wine = subprocess.run(["wine", "--version"], capture_output=True, text=True).stdout.strip()
    cpu = next((line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo") if line.startswith("model name")), "?")
    return f"nproc {os.cpu_count()}, CPU {cpu}, Linux {platform.release()}, {wine}, Xvfb {benchlib.SCREEN}"


def make_template(build, rec):
    """A prefix of the bench's own, made once, by the e2e bench's maker."""
    folder = os.path.join(build, "bench", "template")
    subprocess.run([sys.executable, os.path.join(ROOT, "tests", "e2e", "make_template.py"), folder, rec], check=True)
    return os.path.join(folder, "prefix")


def window_geometry(wine, probe, caption):
    kv = benchlib.wait_until(lambda: (lambda k: k if int(k.get("count", 0)) else None)(
        benchlib.parse_kv(wine.run([probe, "window", caption]))), 20, interval=0.1)
    if not kv:
        raise RuntimeError(f"no window {caption!r}")
    return (int(kv["client_x"]), int(kv["client_y"])), (int(kv["client_w"]), int(kv["client_h"]))


def calibrate(x, wine, programs, probe, artwork):
    """A first start of each program, not counted: it finds the client area on
    the screen (the same for both, or the comparison is off) and checks that
    the launcher's finished look is the composition the probes come from."""
    desktop = x.grab(5, 5, 1, 1).getpixel((0, 0))
    geometry = {}
    for name, (program, caption) in programs.items():
        proc = wine.start(program, cwd=os.path.dirname(program), log_name="bench.log")
        geometry[name] = window_geometry(wine, probe, caption)
        if name == "launcher":
            (ox, oy), (w, h) = geometry[name]
            want = artwork.compose(model.all_states("both"))
            seen = benchlib.wait_until(lambda: (lambda s: s if model.same(s, want) else None)(x.grab(ox, oy, w, h)), 5)
            if not seen:
                raise RuntimeError("the launcher's first look is not the composition of its pictures")
        s = sessionlib.Session(x, wine, *geometry[name], desktop)
        s.end(proc)
    if geometry["launcher"] != geometry["bare"]:
        raise RuntimeError(f"client areas differ: {geometry}")
    return geometry["launcher"], desktop


def main():
    args = arguments()
    build = os.path.abspath(args.build)
    setup_exe = os.path.join(build, "setup.exe")
    bare_exe = os.path.join(build, "tools", "bench", "bare.exe")
    probe_exe = os.path.join(build, "tests", "e2e", "probe.exe")
    rec_exe = os.path.join(build, "tests", "e2e", "rec.exe")
    assets = os.path.join(ROOT, "launcher", "assets")
    for f in (setup_exe, bare_exe, probe_exe, rec_exe):
        if not os.path.exists(f):
            sys.exit(f"missing {f}: build the win32 tree first (scripts/build.sh)")

    print("command:", " ".join(shlex.quote(a) for a in [os.environ.get("BENCH_COMMAND", sys.argv[0]), *sys.argv[1:]]))
    print("machine:", machine_facts())
    sys.stdout.flush()

    benchlib.become_subreaper()
    template = make_template(build, rec_exe)
    work = os.path.join(build, "bench", "run")
    shutil.rmtree(work + ".old", ignore_errors=True)
    if os.path.exists(work):
        os.rename(work, work + ".old")
    os.makedirs(work)
    shutil.rmtree(work + ".old", ignore_errors=True)
    programs = {}
    for name, src, caption in [("launcher", setup_exe, LAUNCHER_CAPTION), ("bare", bare_exe, BARE_CAPTION)]:
        folder = os.path.join(work, name)
        os.makedirs(folder)
        shutil.copy(src, folder)
        programs[name] = (os.path.join(folder, os.path.basename(src)), caption)

    began = time.monotonic()
    x = benchlib.XServer(work)
    wine = benchlib.Wine(template, work, x)
    try:
        artwork = model.Artwork(assets)
        look = probelib.first_look(model, artwork)
        white = probelib.all_white(look)
        (origin, client), desktop = calibrate(x, wine, programs, probe_exe, artwork)
        s = sessionlib.Session(x, wine, origin, client, desktop)
        path = sessionlib.sweep_path(model)
        pairs = []
        for i in range(args.pairs):
            idle = i < args.idle_pairs
            a = s.run(programs["launcher"][0], look, path, idle)
            b = s.run(programs["bare"][0], white, path, idle)
            pairs.append((a, b))
            print(f"pair {i + 1}/{args.pairs} done", file=sys.stderr, flush=True)
    finally:
        wine.close()
        x.close()
        benchlib.reap_orphans()

    static = {
        "launcher_size": os.path.getsize(setup_exe), "bare_size": os.path.getsize(bare_exe),
        "payload": files.pixel_payload(assets), "bitmaps": files.bitmap_count(assets),
        "launcher_dlls": files.imported_dlls(setup_exe), "bare_dlls": files.imported_dlls(bare_exe),
    }
    static["launcher_own_only"] = set(static["launcher_dlls"]) <= files.WINDOWS_DLLS
    print()
    print(table.render(table.rows(pairs, static)))
    print()
    print(f"{args.pairs} pairs, A = launcher then B = bare window each time, one warm-up start of each first (not "
          f"counted); idle measured in the first {min(args.idle_pairs, args.pairs)} pairs only (10 s each); "
          f"{len(look)} probe pixels; sweep {sessionlib.SWEEP_STEPS} XTest moves, "
          f"{sessionlib.STEP_PAUSE * 1000:g} ms apart; {time.monotonic() - began:.0f} s in all.")
    print(table.per_pair(pairs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
