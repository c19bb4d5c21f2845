"""Fittings and features that the vehicles share."""

from kit import CREAM, FINE, GLASS, INK, ORANGE, PINK, RED, STEEL, TYRE, WHITE, YELLOW
from kit import circle, clip, ellipse, fill, flat, join, line, mix, place, polygon, rect, shine, solid

BLUSH = "#ff9db8"
MOUTH = "#7a2850"


def tube(path, colour, width):
    """A bar, pipe or spring with an ink outline."""
    return line(path, INK, width + 2 * FINE) + line(path, colour, width)


def seam(path):
    return line(path, INK, 3, opacity=0.4)


def window(outline, glint):
    """A pane with two streaks of light that cross the point `glint`."""
    streaks = place(*glint, line("M-30 50L30-50", WHITE, 11), line("M-12 50L48-50", WHITE, 4), opacity=0.7)
    return solid(outline, GLASS, streaks, depth=7, width=FINE + 1)


def arches(vehicle, trim):
    """The dark wells round the wheels, edged in `trim`: a detail for the body."""
    return fill(vehicle.discs(13), trim) + fill(vehicle.discs(6), INK)


def grin(x, y, width, cheek=BLUSH, teeth=None):
    """An open smile hanging from (x, y), between two cheeks. `teeth` are drawn in a mouth 60 wide."""
    mouth = "M-30-2Q0 8 30-4C30 20 16 32 1 32S-29 20-30-2Z"
    inside = clip(mouth, fill(ellipse(3, 33, 19, 15), PINK.base), teeth)
    cheeks = [fill(ellipse(side * 50, 4 - side, 12, 8), cheek) for side in (-1, 1)]
    return place(x, y, cheeks, fill(mouth, MOUTH), inside, line(mouth, INK, FINE * 60 / width), scale=width / 60)


def headlamp(x, y, rx, ry, rotate=0):
    gleam = fill(ellipse(-rx * 0.2, -ry * 0.25, rx * 0.32, ry * 0.32), WHITE)
    return place(x, y, flat(ellipse(0, 0, rx, ry), mix(YELLOW.base, WHITE, 0.35)), gleam, rotate=rotate)


def tail_lamp(x, y, height=22, colour=RED.base):
    return flat(rect(x - 6, y - height / 2, 13, height, 5), colour)


def bumper(x, y, width, height=18, paint=STEEL):
    return solid(rect(x, y, width, height, height / 2), paint, depth=5, width=FINE + 1)


def handle(x, y):
    return flat(rect(x, y, 24, 9, 4.5), CREAM.base, 3)


def beacon(x, y, paint=ORANGE):
    """A roof light that stands on (x, y)."""
    dome = "M-13 4V-6a13 13 0 0 1 26 0V4Z"
    return place(x, y, solid(dome, paint, shine("M-6-5q0-6 5-7", 4), depth=0, width=FINE))


def spring(x, y, length, colour):
    """A shock absorber that runs down from (x, y)."""
    coils = [tube(f"M-8 {at}l16 3", colour, 4) for at in range(8, length - 6, 10)]
    return place(x, y, tube(f"M0 0V{length}", STEEL.shade, 5), coils)


# Hubs, for the kit's wheel


def spokes(count, colour, width, cap):
    bars = [place(0, 0, line("M0 0V-23", colour, width), rotate=360 * i / count) for i in range(count)]
    return join(bars, flat(circle(0, 0, 7.5), cap, 3.5))


def petals(count, colour, cap):
    leaves = [place(0, 0, fill(ellipse(0, -15, 6.5, 9), colour), rotate=360 * i / count) for i in range(count)]
    return join(leaves, flat(circle(0, 0, 7), cap, 3.5))


def knobbly(*hub):
    """A hub, with deep tread blocks round the tyre."""
    block = fill(polygon([(-7, -46), (5, -46), (8, -34), (-2, -34)], 2.5), TYRE.light)
    return join((place(0, 0, block, rotate=angle) for angle in range(0, 360, 30)), hub)
