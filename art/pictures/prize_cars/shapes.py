"""Outlines that patterns, emblems and wheels share."""

import math

from kit import *

HEART = "M0 28C-46 -2 -26 -40 0 -16C26 -40 46 -2 0 28Z"
BOLT = polygon([(-4, -31), (17, -31), (7, -8), (21, -8), (-11, 34), (-4, 6), (-19, 6)], 3)


def scalloped(x, y, radius, bumps, bulge=0.56):
    """A ring of round bumps, as of a flower or a fleece; a `bulge` of 0.5 makes them half circles."""
    points = [polar(x, y, radius, 360 * i / bumps) for i in range(bumps + 1)]
    r = math.dist(*points[:2]) * bulge
    arcs = "".join(f"A{r:.2f} {r:.2f} 0 0 1 {px:.2f} {py:.2f}" for px, py in points[1:])
    return f"M{x:g} {y - radius:g}{arcs}Z"


def around(count, *children):
    """The children repeated evenly about the origin."""
    return [place(0, 0, children, rotate=360 * i / count) for i in range(count)]


def mirrored(*children):
    """The children and their mirror image left of the origin."""
    return [place(0, 0, children, scale=(side, 1)) for side in (-1, 1)]
