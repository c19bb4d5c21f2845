"""A long open car with tail fins, taking a teddy bear for a drive."""

from kit import *

from .. import emblems, patterns
from ..design import Axle, Car, Livery
from ..parts import *
from ..shapes import mirrored

BACK, FRONT = Axle(164, 112), Axle(484, 112)
HULL = (
    "M66 298Q46 298 44 274L38 176H190Q204 192 230 192H350Q372 192 384 178H500"
    "C590 178 650 196 654 246V274Q654 298 632 298Z"
)
FIN = "M32 108C90 116 140 152 200 178Q130 200 42 198L22 120Q19 106 32 108Z"


def teddy(x, y, scarf):
    return place(
        x,
        y,
        piece("M-20 34Q-50 8 -76 18Q-92 22 -104 10L-98 28L-106 44Q-84 50 -68 40Q-46 34 -20 46Z", scarf),
        piece(ellipse(0, 74, 36, 44), BROWN),
        tube("M8 58Q32 68 52 56", BROWN.base, 17),
        piece(rect(-30, 28, 60, 19, 9), scarf),
        mirrored(piece(circle(30, -30, 16), BROWN, fill(circle(30, -30, 8), BROWN.light))),
        piece(ellipse(0, 0, 42, 37), BROWN, fill(ellipse(7, 13, 19, 15), CREAM.base)),
        bead_eye(-11, -6),
        bead_eye(23, -6),
        fill(ellipse(8, 6, 6.5, 5), INK),
        smile(8, 16, 16, 3.5),
    )


def body(livery):
    return [
        piece(rect(204, 168, 52, 44, 16), CREAM),
        tube("M350 146L336 180M344 164L384 184", TYRE.base, 5),
        teddy(284, 104, livery.trim),
        tube(polygon([(374, 88), (476, 92), (524, 190), (384, 190)], 22), STEEL.base, 9),
        window(polygon([(381, 94), (472, 98), (517, 190), (390, 190)], 19)),
        eyes(442, 140, 29),
        painted(
            HULL,
            livery,
            (40, 196, 540, 88),
            muzzle(626, 256, livery),
            seam("M250 192V282H390V180"),
            shine("M520 193Q570 195 600 205", 7),
        ),
        piece("M34 134C4 130 4 160 36 162Z", RED),
        solid(FIN, livery.trim, shine("M42 126Q74 134 100 149", 6), depth=8),
        arch(BACK, livery.trim, 298),
        arch(FRONT, livery.trim, 298),
        headlamp(642, 216),
        grin(608, 252),
        bumper(20, 278, 66),
        bumper(584, 282, 84),
    ]


CAR = Car(
    key="mclarenCar",
    body=body,
    liveries=[
        Livery(VIOLET, patterns.flames, ORANGE, YELLOW),
        Livery(TEAL, patterns.chequers, CREAM, RED),
        Livery(RED, patterns.stars, CREAM, SKY),
        Livery(YELLOW, patterns.zigzag, BLUE, BLUE),
        Livery(PINK, patterns.hearts, CREAM, TEAL),
        Livery(SKY, patterns.stripes, CREAM, PINK),
    ],
    back=BACK,
    front=FRONT,
    emblems=[emblems.CROWN, emblems.SUN, emblems.HEART, emblems.FLOWER],
    badge_at=(320, 240),
    badge_size=76,
)
