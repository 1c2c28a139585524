"""Files that someone else put in the launcher's way: a rundll32.exe beside it
or in its current directory (a download folder, say), and the order of the
program's own first calls. The real setup.exe runs under Wine on the e2e
bench (private X server and Wine prefix per test).

The load configuration's DependentLoadFlags cannot be shown here: Wine 8 does
not read it, and a version.dll planted beside any program is loaded through
user32.dll's imports whatever the flags say. test_program_file.py checks the
flags in the file itself."""
import os
import re
import shutil
import sys
import time

import pefile
import pytest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import bench as benchlib  # noqa: E402
from conftest import bench  # noqa: E402,F401  (the e2e bench fixture)
from winepaths import to_windows  # noqa: E402

benchlib.become_subreaper()

FAKE_RUNDLL32 = os.environ.get("FAKE_RUNDLL32", "")
NAIVE_START = os.environ.get("NAIVE_START", "")
MARKER = "planted.log"

PAGES = {
    "ViewProductManuals": "https://www.tamberlode.com/support/documents/quorin_online_help/quorin_online_help.htm",
    "VisitOurWebSite": "https://www.tamberlode.com",
}


def plant(folder, source, name):
    os.makedirs(folder, exist_ok=True)
    shutil.copy(source, os.path.join(folder, name))


def markers(*folders):
    """What the planted files wrote, folder by folder; empty if none ran."""
    seen = {}
    for folder in folders:
        path = os.path.join(folder, MARKER)
        if os.path.exists(path):
            with open(path, "rb") as f:
                seen[folder] = f.read().decode("latin-1")
    return seen


def clear_markers(*folders):
    for folder in folders:
        path = os.path.join(folder, MARKER)
        if os.path.exists(path):
            os.remove(path)


def naive_start(bench, folder, cwd):
    """Starts rundll32 by its bare name the careless way, from a program in
    folder with current directory cwd."""
    plant(folder, NAIVE_START, "naive_start.exe")
    bench.wine.run([os.path.join(folder, "naive_start.exe"), "rundll32", "url.dll", "FileProtocolHandler",
                    "https://example.com"], cwd=cwd)


@pytest.mark.parametrize("layout", ["one_folder", "two_folders"])
def test_planted_rundll32_never_runs_and_pages_still_open(bench, layout):
    beside = bench.set_dir
    current = beside if layout == "one_folder" else os.path.join(bench.workdir, "downloads")
    plant(beside, FAKE_RUNDLL32, "rundll32.exe")
    plant(current, FAKE_RUNDLL32, "rundll32.exe")

    # The planted copies are where a bare name is looked for first: the
    # starting program's own folder, then its current directory.
    naive_start(bench, beside, beside)
    assert beside in markers(beside), "a careless start did not find the rundll32.exe beside the starter"
    if current != beside:
        naive_start(bench, os.path.join(bench.workdir, "elsewhere"), current)
        assert current in markers(current), "a careless start did not find the rundll32.exe in its current directory"
    clear_markers(beside, current)

    bench.launch_and_wait(cwd=current)
    bench.background_move()
    for n, (button, url) in enumerate(PAGES.items(), start=1):
        bench.point_at(button)
        bench.x.click()
        benchlib.wait_until(lambda: markers(beside, current) or len(bench.rec.starts()) >= n, 10)
        assert markers(beside, current) == {}, f"{button} ran the planted rundll32.exe"
        starts = bench.rec.starts()
        assert len(starts) == n, f"{button} opened no page (recorded {starts})"
        assert starts[-1]["cmdline"] == f'"{to_windows(bench.rec_exe)}" "{url}"', f"{button} opened {starts[-1]}"
        bench.background_move()
    time.sleep(0.5)
    assert markers(beside, current) == {}, "the planted rundll32.exe ran"
    assert bench.proc.poll() is None, "the launcher ended"


CALL = re.compile(r"^([0-9a-f]{4}):[0-9a-f]{4}:Call ([\w.]+)\.(\w+)\((.*?)\) ret=([0-9a-f]{8})")
LOADED = re.compile(
    r'^([0-9a-f]{4}):[0-9a-f]{4}:trace:loaddll:\w+ Loaded L"[^"]*\\\\setup\.exe" at ([0-9A-Fa-f]+): native')
LOADS_OR_STARTS = re.compile(r"^(LoadLibrary|LdrLoadDll|ShellExecute|CreateProcess|WinExec|LoadModule)")


def own_calls(log_path, pid, image_size):
    """(module, function, arguments) of every traced call whose return address
    lies in setup.exe's image, in the launcher's process, in order."""
    own = "%04x" % pid
    base, calls = None, []
    with open(log_path, "rb") as f:
        for line in f.read().decode("utf-8", "replace").splitlines():
            loaded = LOADED.match(line)
            if loaded and loaded.group(1) == own:
                base = int(loaded.group(2), 16)
            m = CALL.match(line)
            if m and m.group(1) == own and base is not None and base <= int(m.group(5), 16) < base + image_size:
                calls.append((m.group(2), m.group(3), m.group(4)))
    return calls


def test_default_dll_directories_set_before_any_load_or_start(bench):
    """The program's own calls, traced by Wine's relay channel: of all that load
    a DLL or start a program, SetDefaultDllDirectories(system32) comes first.
    A page is opened so that the trace is seen to hold such a call at all."""
    # Only calls made from setup.exe: Wine ignores an include list while the
    # prefix's default exclude list is there.
    debug_key = r"HKCU\Software\Wine\Debug"
    bench.wine.run(["reg", "delete", debug_key, "/v", "RelayFromExclude", "/f"])
    bench.wine.run(["reg", "add", debug_key, "/v", "RelayFromInclude", "/d", "setup.exe", "/f"])
    proc = bench.launch_and_wait(env={"WINEDEBUG": "+pid,+relay,+loaddll"}, log_name="relay.log")
    bench.background_move()
    bench.point_at("VisitOurWebSite")
    bench.x.click()
    assert bench.rec.wait_starts(1), "Visit Our Web Site opened no page"

    calls = own_calls(proc.log_path, int(bench.info["pid"]), pefile.PE(bench.setup_exe).OPTIONAL_HEADER.SizeOfImage)
    names = [name for _, name, _ in calls]
    assert "SetDefaultDllDirectories" in names, f"not called; first calls seen: {calls[:10]}"
    first = names.index("SetDefaultDllDirectories")
    assert calls[first][2] == "00000800", f"SetDefaultDllDirectories({calls[first][2]})"
    earlier = [c for c in calls[:first] if LOADS_OR_STARTS.match(c[1])]
    assert earlier == [], f"loads or starts before SetDefaultDllDirectories: {earlier}"
    later = [c for c in calls[first:] if LOADS_OR_STARTS.match(c[1])]
    assert any(c[1].startswith("CreateProcess") for c in later), \
        f"the page's process start is not in the trace: {later}"
