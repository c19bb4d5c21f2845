"""The things to count on the cards. Each is one piece, centred on the origin and about 100 across."""

from kit import *

from ..animal_children import BEAR, child, mirrored

EDGE = 3.8


def _body(outline, paint, *details):
    return solid(outline, paint, *details, depth=7, width=EDGE)


def _bead_eye(x, y, size=5):
    return fill(ellipse(x, y, size * 0.82, size), INK) + fill(circle(x + size * 0.22, y - size * 0.38, size / 3), WHITE)


def _cheek(x, y, size=6):
    return fill(ellipse(x, y, size, size * 0.68), "#ffa9bd")


def teddy():
    wing = solid(polygon([(0, 0), (32, -17), (32, 19)], 9), RED, depth=6, width=FINE)
    bow = place(0, 60, mirrored(wing), flat(circle(0, 0, 8.5), RED.base))
    return place(0, -18, child(BEAR, None, ((-72, 84), (80, 50)), tilt=-6), bow, scale=0.46)


def whale():
    back = (
        "M50 10C50 -14 32 -27 12 -27C-12 -27 -18 -4 -28 -2C-33 -2 -34 -8 -33 -14C-24 -17 -20 -25 -22 -33"
        "C-30 -33 -35 -30 -38 -25C-42 -30 -48 -31 -55 -29C-55 -21 -51 -16 -45 -14"
        "C-48 18 -26 38 10 38C36 38 50 28 50 10Z"
    )
    spout = "M10 -26C9 -36 4 -37 -2 -36C-8 -46 6 -54 13 -41C20 -56 35 -46 28 -37C21 -38 16 -35 16 -26Z"
    belly = fill("M-30 34C-10 18 20 26 54 14V44H-30Z", GLASS.light)
    return [
        flat(spout, GLASS.base, 3),
        _body(back, BLUE, belly, shine("M-4 -13Q2 -20 12 -20", 4)),
        flat("M-7 17C-14 26 -12 33 -9 34C-1 33 6 27 7 20", BLUE.shade, 3),
        _cheek(17, 10),
        _bead_eye(25, 0),
        line("M29 10Q36 16 42 8", INK, 3),
    ]


def owl():
    plumage = (
        "M-34 -46Q-24 -38 -16 -38Q0 -42 16 -38Q24 -38 34 -46Q37 -34 34 -24C46 10 38 44 0 44"
        "C-38 44 -46 10 -34 -24Q-37 -34 -34 -46Z"
    )
    breast = fill(ellipse(0, 28, 22, 24), VIOLET.light), line("M-12 20q4 6 8 0q4 6 8 0q4 6 8 0", VIOLET.base, 2.5)
    mask = mirrored(fill(circle(15, -14, 18), VIOLET.light))
    return [
        _body(plumage, VIOLET, breast, mask),
        mirrored(
            flat("M36 -4C50 6 48 26 39 34C28 26 26 8 36 -4Z", VIOLET.shade, 3.4),
            flat(rect(6, 39, 17, 10, 5), ORANGE.base, 3),
        ),
        [flat(circle(x, -14, 12), WHITE, 2.6) + _bead_eye(x * 0.9, -13, 7) for x in (-15, 15)],
        flat(polygon([(-7, -3), (7, -3), (0, 11)], 3), ORANGE.base, 2.8),
    ]


def duckling():
    down = (
        "M-3 -2C-18 -18 -8 -44 14 -44C37 -44 45 -18 30 -3C46 10 42 42 4 42H-6C-36 42 -48 20 -46 -8"
        "C-40 -8 -34 2 -22 2Q-10 2 -3 -2Z"
    )
    return [
        flat("M32 -26Q42 -22 52 -25C54 -14 44 -9 31 -11Z", ORANGE.base, 3.2),
        _body(down, YELLOW, shine("M-1 -26Q1 -35 10 -37", 4)),
        flat("M10 14C0 10 -10 16 -24 13C-22 32 8 38 13 22", YELLOW.light, 3),
        _cheek(16, -13),
        _bead_eye(23, -25),
    ]


def fish():
    stripe = line("M0 -32Q-14 0 0 32", INK, 15) + line("M0 -32Q-14 0 0 32", WHITE, 10)
    return [
        _body("M-22 0C-30 -16 -40 -24 -50 -22C-50 -10 -46 -4 -43 0C-46 4 -50 10 -50 22C-40 24 -30 16 -22 0Z", RED),
        flat("M-12 -20C-14 -42 12 -46 24 -26Z", RED.base, EDGE),
        flat("M-4 24C-8 42 10 42 18 26Z", RED.base, EDGE),
        _body("M-30 0C-16 -38 46 -42 50 0C46 40 -16 38 -30 0Z", ORANGE, stripe, shine("M10 -21Q16 -23 22 -22", 4)),
        _cheek(20, 9),
        _bead_eye(29, -4, 5.6),
        line("M32 10Q38 15 43 8", INK, 3),
    ]


def frog():
    skull = "M-35 -20C-44 -48 -8 -54 -6 -30H6C8 -54 44 -48 35 -20C52 -4 40 16 0 16C-40 16 -52 -4 -35 -20Z"
    return [
        mirrored(place(33, 27, _body(ellipse(0, 0, 13, 17), GREEN), rotate=28)),
        _body(ellipse(0, 20, 28, 24), GREEN, fill(ellipse(0, 26, 15, 15), YELLOW.light)),
        mirrored(flat("M12 45C12 32 36 32 44 42Q45 45 41 45Z", GREEN.base, 3.4)),
        _body(skull, GREEN),
        [fill(circle(x, -30, 9.5), WHITE) + _bead_eye(x * 0.95, -29, 6) for x in (-21, 21)],
        mirrored(_cheek(28, -5)),
        line("M-17 -8Q0 8 17 -8", INK, 3.2),
    ]


def apple():
    skin = "M0 -24C16 -38 46 -30 45 4C44 30 26 50 10 46Q0 43 -10 46C-26 50 -44 30 -45 4C-46 -30 -16 -38 0 -24Z"
    stalk = "M0 -24Q0 -38 -7 -45"
    return [
        line(stalk, INK, 10) + line(stalk, BROWN.base, 4),
        _body(skin, RED, shine("M-35 -2Q-34 -17 -22 -21", 5)),
        flat("M2 -30C4 -48 20 -52 32 -48C30 -34 18 -26 2 -30Z", GREEN.base, 3.4),
        face(0, 9, 66),
    ]


def penguin():
    coat = Paint("#5a63b5", "#454a94", BLUE.light)
    half_bib = "M-1 -25C8 -42 27 -34 25 -14Q24 -6 21 -2C32 22 22 42 -1 42Z"
    return [
        mirrored(flat("M28 -10C39 -2 44 14 42 24C36 24 32 18 28 12Z", coat.shade, EDGE)),
        _body("M0 -50C26 -50 32 -28 33 -6C40 28 28 46 0 46C-28 46 -40 28 -33 -6C-32 -28 -26 -50 0 -50Z", coat),
        mirrored(fill(half_bib, WHITE)),
        mirrored(flat(ellipse(15, 45, 12, 6), ORANGE.base, 3.2), _cheek(17, -9, 5)),
        [_bead_eye(x, -19) for x in (-12, 12)],
        flat(polygon([(-8, -13), (8, -13), (0, -1)], 4), ORANGE.base, 2.6),
    ]


def ice_cream():
    wafer = Paint("#f5c272", "#e0a04e", CREAM.base)
    weave = [line(f"M{x} 0l50 60M{-x} 0l-50 60", BROWN.base, 2) for x in (-42, -26, -10, 6)]
    scoop = "M-31 -10C-40 -62 40 -62 31 -10C42 -2 32 12 21 6C16 15 4 15 0 8C-4 15 -16 15 -21 6C-32 12 -42 -2 -31 -10Z"
    return [
        _body(polygon([(-27, 0), (27, 0), (0, 60, 12)]), wafer, weave),
        _body(scoop, PINK, shine("M-22 -28Q-18 -38 -9 -41", 4.5)),
        face(0, -16, 50),
    ]
