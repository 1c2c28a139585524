"""regenerate DRAW_ARTWORK ASSETS - draws every picture afresh into a temporary
folder and compares it byte for byte with the committed copy in ASSETS.
A difference means the committed files were edited by hand or the drawing
changed without `artwork` being run."""

import filecmp
import os
import subprocess
import sys
import tempfile


def main(tool, assets):
    with tempfile.TemporaryDirectory(prefix="artwork-") as fresh:
        subprocess.run([tool, fresh], check=True)
        drawn = sorted(os.listdir(fresh))
        if not drawn:
            print("the tool drew nothing")
            return 1
        differ = [name for name in drawn
                  if not os.path.exists(os.path.join(assets, name))
                  or not filecmp.cmp(os.path.join(fresh, name), os.path.join(assets, name), shallow=False)]
    for name in differ:
        print(f"{name}: differs from a fresh drawing (or is missing) in {assets}")
    print(f"{len(drawn) - len(differ)} of {len(drawn)} files are as drawn")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
