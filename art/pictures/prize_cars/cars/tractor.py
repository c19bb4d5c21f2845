"""A tractor that gives the farm's animals a ride on its bonnet."""

from kit import *

from .. import emblems, patterns
from ..design import Axle, Car, Livery
from ..parts import *
from ..shapes import mirrored, scalloped

BACK, FRONT = Axle(172, 188), Axle(492, 116)
CAB = polygon([(122, 40), (306, 40), (340, 170), (340, 270), (104, 270), (104, 170)], 10)
BONNET = "M250 152H580Q634 152 636 204V250Q636 276 610 276H250Z"


def body(livery):
    return [
        tube("M46 284H90M46 284V272", STEEL.shade, 8),
        tube("M384 156V72Q384 54 368 48", STEEL.shade, 12),
        piece(rect(368, 88, 32, 48, 10), STEEL, shine("M378 98V120", 5)),
        piece(rect(250, 262, 250, 34, 12), TYRE),
        solid(CAB, livery.paint),
        window(polygon([(140, 58), (292, 58), (316, 142), (128, 142)], 12), glint(166, 90)),
        eyes(250, 99, 32),
        solid("M96 50Q92 16 134 16H286Q326 16 336 50Z", livery.trim, shine("M120 30H200", 6), depth=8),
        painted(BONNET, livery, (270, 164, 320, 96), muzzle(618, 226, livery), shine("M440 165H560", 7)),
        mudguard(BACK, livery.trim, -86, 88, 22),
        mudguard(FRONT, livery.trim, -84, 70, 13),
        headlamp(630, 184),
        grin(596, 222),
        bumper(584, 262, 70),
    ]


def hen():
    return [
        [place(-30, -30, piece(ellipse(0, -20, 10, 22), BROWN), rotate=angle) for angle in (-14, -46, -76)],
        piece(scalloped(24, -76, 12, 5), RED),
        flat(polygon([(42, -64), (62, -55), (42, -47)], 3), ORANGE.base),
        piece("M-42 -40Q-14 -34 2 -46C0 -84 48 -84 46 -50C56 -14 34 0 2 0S-44 -14 -42 -40Z", CREAM),
        line("M-22 -26Q-8 -4 16 -24", INK, FINE),
        bead_eye(30, -58),
        piece(rect(-48, -11, 98, 12, 6), YELLOW),
    ]


def piglet():
    return [
        tube("M-50 -36c-20 4 -22 -18 -10 -18s0 22 -14 10", PINK.base, 3),
        [piece(rect(x, -20, 17, 20, 5), PINK) for x in (-40, 4)],
        piece(ellipse(-10, -36, 44, 28), PINK),
        place(
            26,
            -48,
            mirrored(piece(polygon([(6, -24), (32, -38), (29, -8)], 6), PINK)),
            piece(ellipse(0, 0, 33, 29), PINK),
            flat(ellipse(2, 9, 14, 10), PINK.light, 3.5),
            line("M-3 7v4M7 7v4", INK, 3.5),
            bead_eye(-14, -7),
            bead_eye(16, -7),
        ),
    ]


def lamb():
    return [
        [flat(rect(x, -20, 12, 20, 4), TYRE.base) for x in (-32, 2)],
        piece(scalloped(-12, -46, 32, 9), CREAM),
        place(
            28,
            -50,
            mirrored(place(26, -6, piece(ellipse(0, 0, 14, 8), BROWN), rotate=20)),
            flat(ellipse(0, 2, 22, 24), BROWN.light, 5),
            piece(scalloped(0, -23, 12, 6), CREAM),
            face(0, 4, 40),
        ),
    ]


def pumpkin():
    return [
        tube("M0 -64Q0 -80 12 -84", FOREST.base, 7),
        piece("M-4 -68Q-24 -92 -46 -72Q-24 -58 -4 -68Z", GREEN),
        mirrored(piece(ellipse(22, -34, 30, 33), ORANGE)),
        piece(ellipse(0, -34, 31, 35), ORANGE),
        face(0, -34, 54),
    ]


CAR = Car(
    key="tractorCar",
    body=body,
    liveries=[
        Livery(GREEN, patterns.daisies, CREAM, ORANGE),
        Livery(RED, patterns.dots, TYRE, CREAM),
        Livery(BLUE, patterns.stripes, CREAM, YELLOW),
        Livery(CREAM, patterns.patches, BROWN, PINK),
        Livery(ORANGE, patterns.tiger, TYRE, TEAL),
        Livery(PINK, patterns.chequers, CREAM, VIOLET),
    ],
    back=BACK,
    front=FRONT,
    emblems=[emblems.CARROT, emblems.APPLE, emblems.FLOWER, emblems.SUN],
    badge_at=(362, 214),
    ornaments=(hen(), piglet(), lamb(), pumpkin()),
    ornament_at=(504, 152),
)
