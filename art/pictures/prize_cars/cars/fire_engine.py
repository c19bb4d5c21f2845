"""A fire engine with its ladder half raised."""

from kit import *

from .. import emblems, patterns
from ..design import Axle, Car, Livery
from ..parts import *
from ..shapes import mirrored

BACK, FRONT = Axle(164, 124), Axle(480, 124)
TANK = rect(30, 140, 390, 156, 20)
CAB = "M404 296V122Q404 96 430 96H566Q606 96 620 132L646 198Q652 212 652 232V272Q652 296 630 296Z"


def ladder():
    rungs = "".join(f"M{x} -16V16" for x in range(24, 360, 39))
    return place(44, 106, tube(rungs, STEEL.shade, 6), tube("M0 -17H360M0 17H360", STEEL.base, 8), rotate=-10)


def hose_reel(x, y):
    coils = [line(circle(x, y, radius), YELLOW.shade, 3) for radius in (17, 25)]
    return flat(circle(x, y, 33), YELLOW.base, 5), coils, flat(circle(x, y, 9), STEEL.base)


def locker(x):
    slats = line(f"M{x} 168h70M{x} 178h70", STEEL.shade, 3)
    return piece(rect(x, 156, 70, 34, 7), STEEL, slats)


def body(livery):
    roof = flat(rect(390, 80, 260, 30), livery.trim.base)
    return [
        tube("M250 144L286 84", STEEL.shade, 9),
        ladder(),
        piece("M70 142L84 108Q104 88 124 108L138 142Z", livery.trim),
        flat(circle(104, 118, 7), STEEL.base),
        painted(TANK, livery, (30, 196, 390, 86)),
        piece(rect(22, 132, 390, 16, 8), livery.trim),
        [locker(x) for x in (150, 232, 314)],
        painted(CAB, livery, (390, 196, 190, 86), muzzle(628, 254, livery), roof),
        window(polygon([(446, 120), (594, 120, 20), (620, 186), (446, 186)], 10), glint(476, 152)),
        eyes(548, 153, 30),
        hose_reel(76, 188),
        arch(BACK, livery.trim, 296),
        arch(FRONT, livery.trim, 296),
        headlamp(644, 218),
        grin(606, 250),
        bumper(14, 278, 64),
        bumper(584, 282, 84),
    ]


def beacon():
    bulb = fill(circle(0, -36, 12), WHITE), shine("M-18 -44q2 -14 14 -16", 5)
    return [
        mirrored(tube("M46 -36h16M38 -62l13 -10", YELLOW.base, 5)),
        piece("M-28 -12V-42A28 28 0 0 1 28 -42V-12Z", SKY, bulb),
        piece(rect(-38, -16, 76, 16, 7), STEEL),
    ]


def bell():
    brass = "M-31 -22Q-22 -32 -22 -48C-22 -80 22 -80 22 -48Q22 -32 31 -22Z"
    return [
        tube("M-44 -4V-40A44 40 0 0 1 44 -40V-4", STEEL.base, 6),
        flat(circle(4, -17, 8), ORANGE.shade),
        piece(brass, YELLOW, shine("M-12 -40Q-14 -60 -4 -62", 5)),
    ]


def water_cannon():
    drop = piece("M0 -13C14 4 8 12 0 12S-14 4 0 -13Z", SKY)
    return [
        place(-30, -26, piece(rect(-16, -13, 66, 26, 8), STEEL), piece(rect(42, -17, 16, 34, 6), YELLOW), rotate=-28),
        piece("M-62 0A30 32 0 0 1 -2 0Z", YELLOW),
        place(46, -66, drop, rotate=-105),
        place(80, -62, drop, rotate=-65),
        place(62, -34, drop, rotate=-50),
    ]


def kitten():
    return [
        tube("M-34 -10C-70 -8 -48 -44 -68 -52", ORANGE.base, 10),
        piece("M-44 0C-50 -52 20 -52 24 0Z", ORANGE, line("M-36 -36l8 14M-20 -42l5 15", ORANGE.shade, 5)),
        place(
            22,
            -42,
            mirrored(piece(polygon([(4, -22), (30, -44), (31, -8)], 6), PINK)),
            piece(ellipse(0, 0, 35, 28), ORANGE, line("M-9 -28v8M0 -28v11M9 -28v8", ORANGE.shade, 4)),
            face(0, 1, 54),
        ),
        [piece(rect(x, -14, 22, 15, 8), CREAM) for x in (-2, 24)],
    ]


CAR = Car(
    key="fireEngineCar",
    body=body,
    liveries=[
        Livery(RED, patterns.stripes, CREAM, CREAM),
        Livery(YELLOW, patterns.chevrons, RED, RED),
        Livery(RED, patterns.flames, YELLOW, YELLOW),
        Livery(CREAM, patterns.patches, TYRE, RED),
        Livery(ORANGE, patterns.waves, SKY, BLUE),
        Livery(TEAL, patterns.dots, CREAM, ORANGE),
    ],
    back=BACK,
    front=FRONT,
    emblems=[emblems.DROP, emblems.FLAME, emblems.PAW, emblems.STAR],
    badge_at=(322, 241),
    ornaments=(beacon(), bell(), water_cannon(), kitten()),
    ornament_at=(506, 96),
)
