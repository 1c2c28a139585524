"""The pixels that tell a finished first look from anything before it.

For the launcher: a handful from the banner, from every button's picture where
the picture on top differs from the one beneath it (so a button whose upper
picture is not drawn yet does not pass), and from the white background. For
the bare window: the same places, white."""
WHITE = (255, 255, 255)
PER_PICTURE = 6
BACKGROUND_POINTS = [(345, 440), (50, 490), (640, 490)]  # between Exit and Install, and the bottom strip


def _spread(points, count):
    if len(points) <= count:
        return points
    step = len(points) / count
    return [points[int(i * step)] for i in range(count)]


def first_look(model, artwork):
    """[(x, y, (r, g, b))] in client coordinates, from the asset pictures."""
    look = artwork.compose(model.all_states("both")).load()
    probes = []
    bx, by = model.BANNER
    banner = artwork.banner
    w, h = banner.size
    drawn = [(x, y) for y in range(0, h, 5) for x in range(0, w, 5) if banner.getpixel((x, y)) != WHITE]
    probes += [(bx + x, by + y) for x, y in _spread(drawn, 2 * PER_PICTURE)]
    for button, (normal, lit) in model.PICTURES.items():
        x0, y0, bw, bh = model.BUTTON_RECT[button]
        # The one later in stacking order is on top; the other one is beneath.
        beneath = min(normal, lit, key=model.STACKING.index)
        other = artwork.pictures[beneath]
        telling = [(x, y) for y in range(bh) for x in range(bw)
                   if look[x0 + x, y0 + y] != other.getpixel((x, y)) and look[x0 + x, y0 + y] != WHITE]
        probes += [(x0 + x, y0 + y) for x, y in _spread(telling, PER_PICTURE)]
    probes += BACKGROUND_POINTS
    return [(x, y, look[x, y]) for x, y in probes]


def all_white(probes):
    return [(x, y, WHITE) for x, y, _ in probes]


def matches(raw, width, probes):
    """raw: the client area as XGetImage's ZPixmap bytes (B, G, R, X)."""
    for x, y, (r, g, b) in probes:
        i = 4 * (y * width + x)
        if raw[i] != b or raw[i + 1] != g or raw[i + 2] != r:
            return False
    return True
