"""A motor scooter with a picnic box and a pennant."""

from kit import *

from .. import emblems, patterns
from ..design import Axle, Car, Livery
from ..parts import *

BACK, FRONT = Axle(190, 124), Axle(510, 124)
TAIL = "M84 262C76 190 130 150 200 150H318Q346 150 342 182C336 226 346 256 380 262V288H110Q86 288 84 262Z"
APRON = "M350 262C416 268 432 220 430 124H520C560 144 566 196 540 226L446 292H350Z"
SCREEN = "M440 112V58Q440 18 484 18C530 18 552 60 556 112Z"
SADDLE = "M158 152C150 108 190 112 232 122Q270 128 312 120C346 116 350 140 338 154Z"


def body(livery):
    return [
        tube("M84 150L66 26", STEEL.base, 3),
        piece("M68 24Q100 20 142 38Q106 44 74 66Z", livery.trim),
        tube("M76 154H140L150 176", STEEL.base, 6),
        solid(rect(70, 92, 82, 58, 14), livery.trim, seam("M70 112H152"), shine("M84 103H110", 5), depth=7),
        flat(rect(103, 106, 16, 16, 4), CREAM.base, 3.5),
        tube("M130 292H66", STEEL.base, 14),
        solid(SADDLE, BROWN, shine("M176 128Q192 124 214 131", 6)),
        solid(APRON, livery.paint, muzzle(546, 172, livery), shine("M444 152Q443 180 438 200", 7), depth=DEPTH),
        painted(TAIL, livery, (84, 160, 270, 96), shine("M112 206Q132 174 178 166")),
        piece(rect(276, 274, 172, 22, 11), TYRE),
        arch(BACK, livery.trim, 288),
        mudguard(FRONT, livery.trim, -92, 74, 20),
        tail_lamp(86, 226),
        grin(516, 162, 46),
        tube("M426 108L404 62", STEEL.base, 4),
        window(circle(398, 52, 16)),
        tube("M430 114L392 102", STEEL.base, 9),
        place(394, 103, piece(rect(-46, -11, 52, 22, 11), TYRE), rotate=16),
        window(SCREEN),
        eyes(495, 68, 29),
        solid(rect(412, 98, 156, 38, 19), livery.trim, shine("M432 110H480", 6), depth=7),
        headlamp(568, 117, 24),
    ]


CAR = Car(
    key="motoCar",
    body=body,
    liveries=[
        Livery(RED, patterns.dots, CREAM, CREAM),
        Livery(TEAL, patterns.stripes, CREAM, ORANGE),
        Livery(YELLOW, patterns.tiger, TYRE, SKY),
        Livery(PINK, patterns.daisies, CREAM, GREEN),
        Livery(BLUE, patterns.bolts, YELLOW, YELLOW),
        Livery(VIOLET, patterns.stars, CREAM, PINK),
    ],
    back=BACK,
    front=FRONT,
    emblems=[emblems.FLOWER, emblems.HEART, emblems.CHERRIES, emblems.RAINBOW_ARC],
    badge_at=(298, 200),
    badge_size=70,
)
