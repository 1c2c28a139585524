#!/usr/bin/python3
"""Makes the Wine prefix that every end-to-end test copies: booted once, with
one shared virtual desktop of 1024x768 (so that the launcher, a second
launcher's message box and the probe all live on the same screen and Wine draws
frames and caption buttons itself), and with .htm files and https addresses
handed to the recording program.

    make_template.py <template folder> <rec.exe>

Quick when the template is already there for the same recorder."""
import os
import shutil
import subprocess
import sys

from winepaths import BASE_ENV, to_windows

DESKTOP = "1024x768"


def reg_add(env, key, name, data):
    args = ["wine", "reg", "add", key] + (["/v", name] if name else ["/ve"]) + ["/d", data, "/f"]
    subprocess.run(args, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    folder, rec = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    stamp = os.path.join(folder, "stamp")
    want = f"desktop={DESKTOP} rec={to_windows(rec)}\n"
    if os.path.exists(stamp) and open(stamp).read() == want:
        return 0
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    prefix = os.path.join(folder, "prefix")
    env = dict(os.environ, WINEPREFIX=prefix, **BASE_ENV)
    env.pop("DISPLAY", None)
    subprocess.run(["wineboot", "-i"], env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    reg_add(env, r"HKCU\Software\Wine\Explorer", "Desktop", "Default")
    reg_add(env, r"HKCU\Software\Wine\Explorer\Desktops", "Default", DESKTOP)
    # Only the HKCR keys are read by Wine's ShellExecute for these.
    handler = f'"{to_windows(rec)}" "%1"'
    reg_add(env, r"HKCR\.htm", None, "htmlfile")
    reg_add(env, r"HKCR\htmlfile\shell\open\command", None, handler)
    reg_add(env, r"HKCR\https\shell\open\command", None, handler)
    reg_add(env, r"HKCR\https", "URL Protocol", "")
    # Everything must be on disk before the first copy is taken.
    subprocess.run(["wineserver", "-w"], env=env, check=True)
    with open(stamp, "w") as f:
        f.write(want)
    return 0


if __name__ == "__main__":
    sys.exit(main())
