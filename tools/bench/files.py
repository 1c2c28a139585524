"""Figures of the program files themselves: size against the pictures they
carry, and the DLLs they import."""
import glob
import os

import pefile
from PIL import Image

# A clean Windows has these; nothing else may be needed to run.
WINDOWS_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "shell32.dll", "advapi32.dll", "msvcrt.dll"}
SIZE_ALLOWANCE = 128 * 1024


def pixel_payload(assets):
    """Bytes of raw 24-bit pixels in the launcher's bitmaps: width * height * 3."""
    total = 0
    for path in sorted(glob.glob(os.path.join(assets, "*.bmp"))):
        with Image.open(path) as img:
            total += img.size[0] * img.size[1] * 3
    return total


def imported_dlls(program):
    pe = pefile.PE(program, fast_load=True)
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"],
                                           pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT"]])
    names = [e.dll.decode().lower() for e in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])]
    names += [e.dll.decode().lower() for e in getattr(pe, "DIRECTORY_ENTRY_DELAY_IMPORT", [])]
    return sorted(set(names))


def bitmap_count(assets):
    return len(glob.glob(os.path.join(assets, "*.bmp")))
