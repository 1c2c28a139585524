"""setup.exe built a second time, from a copy of the source tree at another
path into a build folder laid out otherwise, with the same toolchain and
build type: the bytes are those of the build under test. Nothing of the
folders or the time of a build may get into the program file."""
import os
import shutil
import subprocess
from pathlib import Path

PROGRAM = Path(os.environ["LAUNCHER_EXE"])
SOURCE = Path(os.environ["LAUNCHER_SOURCE"])
TOOLCHAIN = os.environ["LAUNCHER_TOOLCHAIN"]  # relative to the source tree
BUILD_TYPE = os.environ["LAUNCHER_BUILD_TYPE"]
GENERATOR = os.environ["LAUNCHER_GENERATOR"]

# Build trees and the repository are not part of the source.
LEFT_OUT = {"build", ".git"}


def copy_source(to):
    def left_out(folder, names):
        return [n for n in names if n in LEFT_OUT] if Path(folder) == SOURCE else []
    shutil.copytree(SOURCE, to, ignore=left_out, symlinks=True)


def run(*command):
    done = subprocess.run(command, capture_output=True, text=True)
    assert done.returncode == 0, f"{' '.join(map(str, command))} failed:\n{done.stdout[-3000:]}{done.stderr[-3000:]}"


def differences(a, b, most=8):
    offsets = [i for i, (x, y) in enumerate(zip(a, b)) if x != y]
    return f"{len(a)} : {len(b)} bytes, first differing offsets {[hex(i) for i in offsets[:most]]}"


def test_a_build_elsewhere_gives_the_same_bytes(tmp_path):
    source = tmp_path / "elsewhere" / "launcher-source"
    build = tmp_path / "win32-again"
    copy_source(source)
    run("cmake", "-S", source, "-B", build, "-G", GENERATOR,
        f"-DCMAKE_TOOLCHAIN_FILE={source / TOOLCHAIN}", f"-DCMAKE_BUILD_TYPE={BUILD_TYPE}")
    run("cmake", "--build", build, "--target", "setup", "-j", str(os.cpu_count() or 1))

    again = (build / PROGRAM.name).read_bytes()
    built = PROGRAM.read_bytes()
    assert again == built, differences(again, built)
