"""Unix paths as the programs inside Wine see them: the whole file system is
drive Z:, so no wine process is needed to translate."""
import os


def to_windows(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


BASE_ENV = {
    # Quiet log, and no offer to install Mono or Gecko (no network here).
    "WINEDEBUG": "-all",
    "WINEDLLOVERRIDES": "mscoree,mshtml=",
}
