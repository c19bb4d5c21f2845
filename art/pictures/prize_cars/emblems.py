"""The badges on the cars' doors. An emblem reaches about 32 from the origin, and its badge 50."""

from kit import *

from . import shapes
from .parts import bead_eye, bow

_PLATES = (
    (circle(0, 0, 47), RED),
    ("M0 -49Q20 -39 43 -40C48 6 38 36 0 51C-38 36 -48 6 -43 -40Q-20 -39 0 -49Z", BLUE),
    (shapes.scalloped(0, 0, 43, 12, 0.6), YELLOW),
    (polygon([polar(0, 0, 52, angle) for angle in range(30, 390, 60)], 12), TEAL),
)


def badge(emblem, number):
    """The emblem on a plate whose shape and border go by the number."""
    outline, border = _PLATES[number % len(_PLATES)]
    inlay = place(0, 0, fill(outline, WHITE), scale=0.82)
    return solid(outline, border, inlay, depth=4, width=5), place(0, 0, emblem, scale=0.94)


def _token(outline, paint, *details):
    return solid(outline, paint, details, depth=5, width=FINE)


def _leaf(x, y, rotate):
    return place(x, y, flat("M0 0Q-10 -10 0 -20Q10 -10 0 0Z", GREEN.base, 3.5), rotate=rotate)


STAR = _token(star(0, 2, 36, 0.56), YELLOW), face(0, 2, 36)
HEART = _token(shapes.HEART, RED, shine("M-19 -8Q-18 -16 -11 -16", 5))
BOLT = _token(shapes.BOLT, ORANGE)
SUN = _token(star(0, 0, 36, 0.68, 10, 0.08), ORANGE), flat(circle(0, 0, 20), YELLOW.base, 3), face(0, -2, 36)
MOON = _token("M2 -29A29 29 0 1 0 28 12A23 23 0 0 1 2 -29Z", YELLOW), fill(star(18, -12, 12), VIOLET.base)
FLOWER = _token(shapes.scalloped(0, 0, 21, 6, 0.5), PINK), flat(circle(0, 0, 10), YELLOW.base)
DROP = _token("M0 -32C10 -16 24 -4 24 9A24 22 0 0 1 -24 9C-24 -4 -10 -16 0 -32Z", SKY), face(0, 7, 38)
FLAME = _token(
    "M2 -32C4 -16 25 -10 24 9A24 22 0 0 1 -24 9Q-24 -6 -16 -16Q-14 -8 -9 -6Q-12 -22 2 -32Z",
    RED,
    fill("M0 -2C20 16 10 28 0 28S-18 16 0 -2Z", YELLOW.base),
)
CROWN = _token(
    polygon([(-23, 22), (-30, -19), (-12, -4), (0, -29), (12, -4), (30, -19), (23, 22)], 4),
    YELLOW,
    fill(circle(0, 7, 6), RED.base),
)
PAW = (
    fill("M0 -2C12 -2 26 20 14 25Q8 26 0 23Q-8 26 -14 25C-26 20 -12 -2 0 -2Z", BROWN.shade),
    [place(0, 8, fill(ellipse(0, -27, 7, 9.5), BROWN.shade), rotate=angle) for angle in (-58, -20, 20, 58)],
)
APPLE = (
    _leaf(0, -14, 45),
    _token("M0 -14C26 -28 36 8 16 26Q10 30 0 27Q-10 30 -16 26C-36 8 -26 -28 0 -14Z", RED),
    shine("M-16 2Q-16 -7 -10 -8", 5),
    line("M0 -12Q0 -22 -5 -27", INK, FINE),
)
CARROT = place(
    0,
    0,
    [_leaf(0, -13, angle) for angle in (-40, 40, 0)],
    _token("M0 -16C26 -16 12 14 3 32Q0 36 -3 32C-12 14 -26 -16 0 -16Z", ORANGE, line("M-14 -2h11M12 9h-9", INK, 3)),
    rotate=35,
)
CHERRIES = (
    line("M-14 6Q-8 -16 4 -26Q14 -10 14 8", FOREST.shade, FINE),
    _leaf(4, -25, 100),
    [_token(circle(x, y, 13), RED, fill(circle(x - 4, y - 4, 3.5), RED.light)) for x, y in ((-14, 11), (14, 14))],
)
STRAWBERRY = (
    _token("M0 -20C40 -26 22 22 0 31C-22 22 -40 -26 0 -20Z", RED),
    [fill(ellipse(x, y, 2, 3), YELLOW.light) for x, y in ((-13, 0), (0, 2), (13, 0), (-6, 13), (6, 13))],
    place(0, -20, flat(star(0, 0, 20, 0.45), GREEN.base), scale=(1, -0.62)),
)
FIR = (
    flat(rect(-5, 18, 10, 13, 2), BROWN.base),
    _token(polygon([(0, -34), (19, -7), (11, -7), (28, 20), (-28, 20), (-11, -7), (-19, -7)], 4), FOREST),
)
FISH = (
    flat(polygon([(-10, 0), (-31, -17), (-31, 17)], 5), YELLOW.base),
    _token(ellipse(7, 0, 24, 19), ORANGE, line("M0 -20Q-8 0 0 20", WHITE, 6)),
    bead_eye(17, -3),
)
RAINBOW_ARC = place(
    0,
    13,
    [line(bow(28 - 7 * i, -89, 89), paint.base, 7.5) for i, paint in enumerate((RED, YELLOW, SKY))],
    shapes.mirrored(flat(shapes.scalloped(20, 2, 9, 5), WHITE, 3)),
)
PLANET = place(
    0,
    0,
    line(ellipse(0, 0, 32, 9), ORANGE.base, 6),
    _token(circle(0, 0, 20), VIOLET),
    line("M-32 0A32 9 0 0 0 32 0", ORANGE.base, 6),
    rotate=-24,
)
FLAG = place(
    2,
    0,
    [fill(rect(-22 + 11 * (i % 4), -23 + 11 * (i // 4), 11, 11), INK) for i in (0, 2, 5, 7, 8, 10)],
    line(rect(-22, -23, 44, 33, 2) + "M-22 0V28", INK, FINE),
    rotate=-10,
)
EGG = _token(
    "M0 -30C16 -30 24 -6 24 7A24 23 0 0 1 -24 7C-24 -6 -16 -30 0 -30Z",
    GREEN,
    [fill(circle(x, y, r), FOREST.shade) for x, y, r in ((-8, -10, 5), (11, 2, 6), (-7, 14, 6), (8, -17, 3))],
)
