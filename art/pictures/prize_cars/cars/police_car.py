"""A round-shouldered police car."""

from kit import *

from .. import emblems, patterns
from ..design import Axle, Car, Livery
from ..parts import *
from ..shapes import mirrored

BACK, FRONT = Axle(160, 124), Axle(478, 124)
CABIN = "M122 196C146 128 176 94 240 94H372C430 94 460 134 490 196Z"
HULL = "M52 296Q30 296 30 270V236Q30 190 84 184H480C570 184 646 198 652 246V272Q652 296 630 296Z"


def body(livery):
    return [
        tube("M82 186L62 104", STEEL.base, 3),
        piece(circle(61, 98, 11), RED),
        solid(CABIN, livery.trim, depth=6),
        window("M156 184C172 138 194 112 240 112H272V184Z", glint(228, 150)),
        window("M290 112H370C410 112 434 142 456 184H290Z"),
        painted(
            HULL,
            livery,
            (30, 192, 540, 88),
            muzzle(626, 260, livery),
            seam("M256 184V280H384V184"),
            shine("M510 198Q556 199 586 207", 7),
        ),
        eyes(366, 150, 30),
        arch(BACK, livery.trim, 296),
        arch(FRONT, livery.trim, 296),
        headlamp(640, 218),
        tail_lamp(31, 232),
        grin(608, 254),
        bumper(14, 278, 62),
        bumper(584, 282, 84),
    ]


def light_bar():
    rays = mirrored(tube("M78 -46l14 -9M52 -66l7 -13", YELLOW.base, 5))
    return [
        rays,
        piece("M0 -12V-50H-40Q-64 -50 -64 -12Z", RED, shine("M-50 -24Q-48 -39 -36 -39", 6)),
        piece("M0 -12V-50H40Q64 -50 64 -12Z", BLUE, shine("M22 -39H38", 6)),
        piece(rect(-13, -54, 26, 44, 5), CREAM),
        piece(rect(-72, -16, 144, 16, 7), STEEL),
    ]


def cap():
    return [
        piece(rect(-52, -30, 104, 30, 6), CREAM, line("M-52 -13H52", BLUE.shade, 10)),
        piece("M14 0Q22 -18 52 -18Q78 -18 88 0Z", TYRE, shine("M40 -10H64", 4)),
        piece("M-52 -26C-92 -44 -56 -62 -10 -70C50 -90 92 -66 52 -26Z", BLUE, shine("M-52 -46Q-36 -57 -10 -60", 6)),
        flat(star(28, -51, 19), YELLOW.base, 3.5),
    ]


def megaphone():
    return [
        piece(rect(-26, -30, 22, 30, 3), STEEL),
        piece(rect(-62, -58, 36, 32, 12), RED),
        piece("M-34 -56Q4 -56 34 -78V-8Q4 -28 -34 -28Z", YELLOW, shine("M-22 -48Q2 -50 18 -59", 5)),
        piece(ellipse(36, -43, 13, 36), RED),
        tube("M64 -58q8 15 0 30M84 -68q13 25 0 50", SKY.base, 4),
    ]


def puppy():
    ear = piece("M26 -72C56 -78 70 -34 54 -24C38 -20 36 -52 26 -72Z", TYRE)
    return [
        piece(ellipse(0, -40, 42, 37), BROWN, fill(ellipse(0, -22, 24, 19), CREAM.base)),
        mirrored(ear, piece(rect(20, -15, 32, 17, 9), CREAM)),
        bead_eye(-16, -48),
        bead_eye(16, -48),
        flat(rect(-6, -23, 12, 17, 6), CHEEK, 3),
        fill(ellipse(0, -35, 8, 6), INK),
        mirrored(line("M0 -33C0 -20 12 -20 15 -26", INK, 3.5)),
    ]


CAR = Car(
    key="policeCar",
    body=body,
    liveries=[
        Livery(BLUE, patterns.chequers, YELLOW, CREAM),
        Livery(CREAM, patterns.stripes, BLUE, BLUE),
        Livery(NIGHT, patterns.stars, YELLOW, SKY),
        Livery(FOREST, patterns.chevrons, CREAM, CREAM),
        Livery(SKY, patterns.waves, BLUE, CREAM),
        Livery(YELLOW, patterns.bolts, BLUE, NIGHT),
    ],
    back=BACK,
    front=FRONT,
    emblems=[emblems.PAW, emblems.STAR, emblems.HEART, emblems.CROWN],
    badge_at=(320, 236),
    ornaments=(light_bar(), cap(), megaphone(), puppy()),
    ornament_at=(306, 94),
)
