"""The flat ground that every landscape gives its vehicles."""

from kit.svg import *
from pictures.scenery import HEIGHT, WIDTH, scatter, strip

FAR, NEAR = 328, 624  # Tyres stand anywhere between these two edges.
AREA = rect(0, FAR, WIDTH, HEIGHT - FAR)


def surface(paint, *markings):
    """The ground, paler in the distance; the markings are clipped to it."""
    return gradient(AREA, (0, paint.light), (0.55, paint.base), (1, paint.shade)) + clip(AREA, markings)


def nearness(y):
    """How large a thing on the ground looks at y: 1 at the far edge, 2 at the near one."""
    return 1 + (y - FAR) / (NEAR - FAR)


def receding(x, y):
    """The point at height y of the straight line that leaves the far edge at x."""
    return WIDTH / 2 + (x - WIDTH / 2) * (1 + (nearness(y) - 1) * 0.6), y


def strewn(seed, count, mark):
    """Flat marks all over the ground. `mark` draws one about the origin from a number between 0 and 1."""
    spots = scatter(seed, count, 0, FAR + 12, WIDTH, NEAR)
    return join(place(x, y, mark(share), scale=nearness(y)) for x, y, share in spots)


def grit(seed, colour, opacity=0.35):
    """Small clusters of specks."""

    def specks(share):
        outline = ellipse(0, 0, 3 + 3 * share, 1.4) + ellipse(11 - 26 * round(share), 3, 2.2, 1)
        return fill(outline, colour, opacity=opacity)

    return strewn(seed, 60, specks)


def ruts(colour, opacity, tread=None):
    """Two pairs of wheel tracks, one for each row of vehicles; `tread` is their dash pattern."""
    style = dict(opacity=opacity, stroke_dasharray=tread, stroke_linecap="butt")
    return join(
        line(f"M0 {y}q240-9 480 0t480 0t480 0", colour, 7 * nearness(y), **style) for y in (372, 408, 512, 570)
    )


def kerb(top, height, paint):
    joints = "".join(f"M{x} {top}v{height}" for x in range(30, WIDTH, 9 * height))
    return join(strip(top, height, paint.base), strip(top, height * 0.35, paint.light), line(joints, paint.shade, 1.5))


def verge(colour, seed):
    """The soft near edge of the ground, which swells in the corners."""
    lumps = [ellipse(x, HEIGHT + 2, 60, 14 + 7 * size) for x, _, size in scatter(seed, 22, -20, 0, WIDTH + 20, 0)]
    return fill(join(lumps, ellipse(0, HEIGHT, 130, 42), ellipse(WIDTH, HEIGHT, 130, 42)), colour)
