"""The wheels, which fit every car: each has radius 50 about the origin and is evenly lit, so that it can spin."""

from kit import *

from .parts import bow
from .shapes import HEART, around, scalloped


def _disc(radius, colour):
    return flat(circle(0, 0, radius), colour, 3.2)


def _tyre(colour, *details):
    edge = circle(0, 0, 47.7)
    return fill(edge, colour), details, line(edge, INK, 4.6)


def _rubber(rim):
    return _tyre(TYRE.base, around(14, fill(rect(-2.5, -44, 5, 6, 2.5), TYRE.light)), _disc(33, rim))


def _star():
    return _rubber(BLUE.base), flat(star(0, 0, 30), YELLOW.base, 3.2), _disc(5.5, WHITE)


def _daisy():
    return _rubber(PINK.base), around(7, flat(ellipse(0, -17, 7.5, 11.5), WHITE, 2.6)), _disc(9.5, YELLOW.base)


def _beach_ball():
    paints = RED, ORANGE, YELLOW, GREEN, SKY, VIOLET
    segment = "M0 0Q-11 -17 0 -33A33 33 0 0 1 28.6 -16.5Q9.2 -18 0 0Z"
    segments = [place(0, 0, fill(segment, paint.base), rotate=60 * i) for i, paint in enumerate(paints)]
    return _rubber(WHITE), segments, _disc(33, "none"), _disc(7, WHITE)


def _whitewall():
    spokes = around(10, line("M0 0V-24", RED.light, 3))
    return _tyre(TYRE.base, _disc(38, WHITE), _disc(26, RED.shade), spokes, _disc(26, "none"), _disc(9, STEEL.base))


def _off_road():
    blocks = around(12, fill(polygon([(-7, -47), (6, -47), (9, -33), (0, -35)], 2), mix(TYRE.light, WHITE, 0.2)))
    holes = around(5, fill(circle(0, -17.5, 5), INK))
    return _tyre(TYRE.base, blocks, _disc(28, ORANGE.base), holes, _disc(7, YELLOW.light))


def _doughnut():
    sprinkles = [
        place(*polar(0, 0, 23 + i % 2 * 8, i * 30), line("M-3 0H3", paint.base, 4), rotate=i * 70)
        for i, paint in enumerate((CREAM, SKY, YELLOW, VIOLET) * 3)
    ]
    icing = flat(scalloped(0, 0, 36, 9, 0.72), PINK.base, 2.6)
    return _tyre(mix(BROWN.light, ORANGE.base, 0.4), icing, sprinkles, _disc(12, BROWN.shade))


def _watermelon():
    rind = around(10, line(bow(44, -8, 8), GREEN.base, 5))
    pips = around(7, fill("M0 -14C7 -24 3 -27 0 -27S-7 -24 0 -14Z", INK))
    flesh = fill(circle(0, 0, 39.5), GREEN.light), fill(circle(0, 0, 34), RED.base), fill(circle(0, 0, 7), RED.light)
    return _tyre(FOREST.shade, rind, flesh, pips)


def _clover():
    leaves = around(4, place(0, -15, flat(HEART, WHITE, 6), scale=0.44))
    return _rubber(TEAL.base), leaves, _disc(5, RED.base)


# The first is a plain spare that is never won.
WHEELS = [
    wheel(0, 0, 100),
    _star(),
    _daisy(),
    _beach_ball(),
    _whitewall(),
    _off_road(),
    _doughnut(),
    _watermelon(),
    _clover(),
]
