"""What the launcher's client area must look like: white, the banner at the
origin, then every visible picture in stacking order. Pictures come from the
asset folder, the same files that are compiled into setup.exe."""
import os

from PIL import Image, ImageChops

CLIENT = (690, 496)
WHITE = (255, 255, 255)
BANNER = (0, 0)

# Upper row: five tiles of 138x60 directly below the banner, edge to edge.
UPPER = ["ViewRequirements", "Readme", "ViewProductManuals", "ViewTrainingVideo", "VisitOurWebSite"]
BUTTON_RECT = {name: (i * 138, 325, 138, 60) for i, name in enumerate(UPPER)}
BUTTON_RECT["Install"] = (107, 401, 200, 80)
BUTTON_RECT["Exit"] = (383, 401, 200, 80)
BUTTONS = list(BUTTON_RECT)

# Control names of the two pictures of each button.
PICTURES = {b: (b + "1", b + "2") for b in BUTTONS}
PICTURES["Install"] = ("InstallQuorin1", "InstallQuorin2")

STACKING = ["InstallQuorin1", "ViewRequirements1", "ViewProductManuals1", "Readme1", "VisitOurWebSite1", "Exit1",
            "Exit2", "VisitOurWebSite2", "Readme2", "ViewProductManuals2", "ViewRequirements2", "InstallQuorin2",
            "ViewTrainingVideo1", "ViewTrainingVideo2"]

NORMAL, LIT = "normal", "lit"


def button_of(control):
    return next(b for b, pair in PICTURES.items() if control in pair)


def centre(button, dx=0, dy=0):
    x, y, w, h = BUTTON_RECT[button]
    return x + w // 2 + dx, y + h // 2 + dy


class Artwork:
    def __init__(self, folder):
        self.folder = folder
        self.banner = self._load("banner")
        self.pictures = {c: self._load(c) for c in STACKING}

    def _load(self, name):
        return Image.open(os.path.join(self.folder, name + ".bmp")).convert("RGB")

    def compose(self, states):
        """The client area for a state per button: NORMAL, LIT, or "both" (as
        built: both pictures visible, so the upper one, the lit one, shows)."""
        img = Image.new("RGB", CLIENT, WHITE)
        img.paste(self.banner, BANNER)
        for control in STACKING:
            button = button_of(control)
            state = states.get(button, "both")
            normal, lit = PICTURES[button]
            visible = state == "both" or (control == normal and state == NORMAL) or (control == lit and state == LIT)
            if visible:
                x, y, _, _ = BUTTON_RECT[button]
                img.paste(self.pictures[control], (x, y))
        return img

    def classify(self, shot):
        """What each button shows in a screenshot: NORMAL, LIT, or "other"."""
        seen = {}
        for button, (normal, lit) in PICTURES.items():
            x, y, w, h = BUTTON_RECT[button]
            crop = shot.crop((x, y, x + w, y + h))
            if same(crop, self.pictures[normal]):
                seen[button] = NORMAL
            elif same(crop, self.pictures[lit]):
                seen[button] = LIT
            else:
                seen[button] = "other"
        return seen


def same(a, b):
    return a.size == b.size and ImageChops.difference(a, b).getbbox() is None


def differing_pixels(a, b):
    diff = ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v else 0)
    return sum(1 for v in diff.getdata() if v), diff.getbbox()


def all_states(state):
    return {b: state for b in BUTTONS}
