"""A rocket on wheels."""

from kit import *

from .. import emblems, patterns
from ..design import Axle, Car, Livery
from ..parts import *
from ..shapes import mirrored

BACK, FRONT = Axle(250, 104), Axle(486, 104)
HULL = (
    "M128 166Q180 130 250 130H400C520 130 610 166 660 200Q668 207 660 214"
    "C610 252 520 282 400 282H250Q180 282 128 246Z"
)
FLAME = "M104 176C70 156 44 168 26 166Q36 182 50 188Q26 194 14 206Q26 218 50 224Q36 230 26 246C44 244 70 256 104 236Z"


def body(livery):
    nose = flat("M590 130Q566 206 590 290H680V130Z", livery.trim.base, 5)
    gleam = shine("M186 156Q216 144 256 144H330M604 186l24 12", 7)
    fin = "M218 140C190 84 140 50 78 46Q66 46 72 58Q116 108 130 170Z"
    return [
        piece(FLAME, ORANGE, fill("M104 188Q70 182 48 206Q70 230 104 224Z", YELLOW.light)),
        solid(fin, livery.trim, shine("M108 66Q146 78 170 106", 7)),
        solid("M200 268C170 300 130 314 86 314Q74 314 82 304Q114 280 130 242Z", livery.trim),
        piece(polygon([(96, 164), (136, 178), (136, 234), (96, 248)], 6), STEEL, line("M112 160V250", STEEL.shade, 4)),
        window("M372 150C368 36 536 30 546 170Z", line("M392 112Q398 86 422 76", WHITE, 7)),
        eyes(464, 108, 29),
        painted(HULL, livery, (130, 154, 400, 104), muzzle(566, 198, livery), nose, gleam),
        tube("M372 133Q470 128 548 158", STEEL.base, 8),
        arch(BACK, livery.trim, 290),
        arch(FRONT, livery.trim, 290),
        grin(542, 196),
    ]


def alien():
    return [
        mirrored(tube("M12 -56L26 -80", GREEN.base, 3), piece(circle(28, -84, 9), PINK)),
        tube("M28 -18Q50 -22 52 -44", GREEN.base, 8),
        piece("M-34 0C-46 -86 46 -86 34 0Z", GREEN),
        eye(0, -40, 15),
        smile(0, -18, 22),
    ]


def dish():
    return [
        piece(polygon([(-10, -40), (6, -40), (22, 0), (-26, 0)], 4), VIOLET),
        place(
            4,
            -54,
            tube("M0 0V-26", STEEL.base, 3),
            piece(circle(0, -30, 9), RED),
            piece("M-46 -4H46A46 30 0 0 1 -46 -4Z", STEEL, line("M-46 3H46", SKY.base, 7)),
            rotate=32,
        ),
    ]


def robot():
    return [
        tube("M0 -64V-82", STEEL.base, 3),
        piece(circle(0, -86, 9), RED),
        piece(rect(-48, -50, 96, 24, 7), ORANGE),
        piece(rect(-20, -14, 40, 14, 3), ORANGE),
        piece(rect(-37, -68, 74, 58, 14), STEEL),
        flat(rect(-27, -58, 54, 38, 10), TEAL.light, 3.5),
        face(0, -42, 48),
    ]


def pet_star():
    spring = tube("M0 -4l10 -6l-20 -7l20 -7l-10 -8", STEEL.base, 3)
    head = place(0, -56, piece(star(0, 0, 44, 0.56), YELLOW), face(0, 0, 44), rotate=10)
    return spring, piece(rect(-22, -9, 44, 9, 4), STEEL), head


CAR = Car(
    key="rocketCar",
    body=body,
    liveries=[
        Livery(CREAM, patterns.stripes, SKY, RED),
        Livery(NIGHT, patterns.stars, YELLOW, ORANGE),
        Livery(RED, patterns.bolts, YELLOW, STEEL),
        Livery(GREEN, patterns.dots, VIOLET, VIOLET),
        Livery(SKY, patterns.flames, YELLOW, BLUE),
        Livery(PINK, patterns.rainbow, CREAM, TEAL),
    ],
    back=BACK,
    front=FRONT,
    emblems=[emblems.PLANET, emblems.MOON, emblems.BOLT, emblems.STAR],
    badge_at=(368, 202),
    badge_size=90,
    ornaments=(alien(), dish(), robot(), pet_star()),
    ornament_at=(292, 130),
)
