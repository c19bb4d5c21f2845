"""A racing car with a tall wing."""

from kit import *

from .. import emblems, patterns
from ..design import Axle, Car, Livery
from ..parts import *

BACK, FRONT = Axle(150, 156), Axle(490, 120)
HULL = (
    "M60 292V196Q60 170 100 164C170 152 200 84 268 84Q296 84 298 112L302 176H430"
    "C530 180 620 208 656 250Q672 286 630 292Z"
)


def body(livery):
    stripe = line("M20 88H150", livery.trim.light, 8)
    airbox = flat("M150 130Q220 170 310 146V70H150Z", livery.trim.base)
    gleam = shine("M208 120Q230 100 262 99M500 200Q540 207 570 218", 7)
    return [
        tube("M62 110L84 176M100 110L118 170", STEEL.shade, 8),
        solid(polygon([(16, 52), (146, 68), (138, 116), (30, 116)], 14), livery.trim, stripe),
        tube("M64 220H30M64 250H36", STEEL.base, 12),
        window("M290 96C370 78 440 116 468 190H290Z", line("M316 112Q330 108 346 109", WHITE, 6)),
        eyes(372, 144, 30),
        painted(HULL, livery, (50, 184, 530, 94), airbox, muzzle(634, 264, livery), gleam),
        piece(rect(280, 94, 22, 44, 10), TYRE),
        tube("M300 177H430Q452 178 470 182", livery.trim.base, 9),
        piece(rect(232, 282, 196, 22, 11), livery.trim),
        grin(608, 252),
        piece(polygon([(562, 288), (640, 288), (668, 276), (668, 312), (562, 312)], 8), livery.trim),
    ]


CAR = Car(
    key="bolidSportCar",
    body=body,
    liveries=[
        Livery(RED, patterns.chequers, CREAM, BLUE),
        Livery(BLUE, patterns.chevrons, YELLOW, YELLOW),
        Livery(GREEN, patterns.bolts, CREAM, VIOLET),
        Livery(NIGHT, patterns.flames, ORANGE, YELLOW),
        Livery(CREAM, patterns.rainbow, CREAM, SKY),
        Livery(VIOLET, patterns.stripes, TEAL, TEAL),
    ],
    back=BACK,
    front=FRONT,
    emblems=[emblems.FLAG, emblems.BOLT, emblems.CROWN, emblems.STAR],
    badge_at=(330, 233),
)
