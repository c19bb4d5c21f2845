"""A camper with a bed over its cab and holiday things on its roof."""

from kit import *

from .. import emblems, patterns
from ..design import Axle, Car, Livery
from ..parts import *
from ..shapes import mirrored

BACK, FRONT = Axle(164, 116), Axle(494, 116)
HOME = "M70 296Q46 296 46 272V112Q46 76 84 76H500C566 76 574 138 520 138H424Q404 138 404 160V296Z"
CAB = "M390 130H506Q530 140 560 204C616 208 652 222 654 258V274Q654 296 632 296H390Z"


def curtained_window(x, y, paint):
    curtains = mirrored(flat("M12 -34Q16 0 42 8L36 34H60V-34Z", paint.base, 3.5))
    return place(x, y, window(rect(-54, -32, 108, 64, 14), curtains), piece(rect(-60, 28, 120, 12, 6), BROWN))


def bunting():
    flags = [
        flat(polygon([(x, y), (x + 26, y), (x + 13, y + 26)], 3), paint.base, 3.5)
        for x, y, paint in ((372, 96, RED), (404, 99, YELLOW), (436, 99, SKY), (468, 96, GREEN))
    ]
    return line("M358 91Q433 108 508 91", INK, 3), flags


def body(livery):
    roof = flat("M30 60H600V150H400C350 150 340 100 270 100H30Z", CREAM.base)
    return [
        tube("M46 116H24V250H46M24 150H46M24 184H46M24 217H46", STEEL.base, 4),
        solid(CAB, livery.paint, muzzle(632, 270, livery), depth=DEPTH),
        window(polygon([(416, 148), (510, 148), (540, 206), (416, 206)], 10)),
        eyes(472, 176, 27),
        painted(HOME, livery, (46, 150, 360, 128), roof),
        curtained_window(140, 142, livery.trim),
        piece("M270 282V156A44 44 0 0 1 358 156V282Z", livery.trim),
        window(circle(314, 156, 26), glint(316, 156)),
        flat(circle(345, 194, 6), CREAM.base, 3.5),
        bunting(),
        arch(BACK, livery.trim, 296),
        arch(FRONT, livery.trim, 296),
        headlamp(644, 228, 17),
        grin(614, 259, 46),
        bumper(590, 284, 78),
    ]


def on_rack(*load):
    return load, tube("M-64 -3V-12M64 -3V-12M-84 -12H84", STEEL.base, 4)


def suitcases():
    def case(x, width, height, paint):
        straps = [line(f"M{x + width * share:g} 0V-80", paint.light, 7) for share in (0.22, 0.78)]
        grip = tube(f"M{x + width / 2 - 11:g} {-12 - height}v-8h22v8", BROWN.shade, 2)
        return grip, piece(rect(x, -12 - height, width, height, 9), paint, straps)

    return on_rack(case(-78, 84, 42, RED), case(10, 66, 32, TEAL))


def surfboard():
    board = "M-102 -36C-60 -66 60 -66 108 -36C60 -8 -60 -8 -102 -30Z"
    return on_rack(piece(board, YELLOW, line("M-110 -35H110", RED.base, 9), line("M30 -70V0M46 -70V0", SKY.base, 8)))


def canoe():
    paddle = place(0, -42, tube("M-50 0H30", BROWN.light, 3), piece(ellipse(44, 0, 21, 9), YELLOW), rotate=-17)
    hull = "M-102 -58Q-60 -40 0 -40T102 -58Q108 -14 56 -14H-56Q-108 -14 -102 -58Z"
    return on_rack(paddle, piece(hull, ORANGE, line("M-78 -32" + "l13 8l13 -8" * 6, CREAM.base, 4)))


def rubber_duck():
    return [
        piece(ellipse(50, -42, 15, 7), ORANGE),
        piece("M-50 -42Q-30 -28 -2 -32C-10 -76 52 -76 40 -32C56 -10 36 0 0 0S-52 -16 -50 -42Z", YELLOW),
        line("M-24 -20Q-8 -4 10 -19", INK, FINE),
        bead_eye(26, -48),
    ]


CAR = Car(
    key="camperCar",
    body=body,
    liveries=[
        Livery(TEAL, patterns.daisies, CREAM, ORANGE),
        Livery(YELLOW, patterns.waves, SKY, RED),
        Livery(FOREST, patterns.zigzag, YELLOW, BROWN),
        Livery(RED, patterns.chequers, CREAM, SKY),
        Livery(BLUE, patterns.stars, CREAM, YELLOW),
        Livery(VIOLET, patterns.hearts, PINK, PINK),
    ],
    back=BACK,
    front=FRONT,
    emblems=[emblems.FIR, emblems.FISH, emblems.RAINBOW_ARC, emblems.MOON],
    badge_at=(314, 239),
    badge_size=74,
    ornaments=(suitcases(), surfboard(), canoe(), rubber_duck()),
    ornament_at=(270, 76),
)
