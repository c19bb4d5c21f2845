"""An ice-cream van with an iced roof and a striped awning."""

from kit import *

from .. import emblems, patterns
from ..design import Axle, Car, Livery
from ..parts import *

BACK, FRONT = Axle(172, 112), Axle(478, 112)
HULL = (
    "M70 298Q44 298 44 272V176Q44 98 124 98H430C490 98 520 140 544 196C604 200 640 218 642 256V274Q642 298 620 298Z"
)
ICING = "M30 80H520V140Q480 112 430 114H112C96 116 106 168 90 168S86 140 74 140S76 186 44 186H30Z"


def cornet(paint):
    """An ice cream standing on its tip."""
    waffle = line("M-12 -26l16 16M0 -30l10 10M12 -26l-16 16M0 -30l-10 10", ORANGE.shade, 2)
    return [
        solid(polygon([(-12, -28), (12, -28), (0, 4)], 3), YELLOW, waffle, depth=2, width=3.5),
        solid("M-13 -26C-24 -54 24 -54 13 -26Q7 -21 0 -25Q-7 -21 -13 -26Z", paint, depth=4, width=3.5),
    ]


def hatch(livery):
    flaps = [
        flat(f"M{x + 4} 114h28l2 24a16 13 0 0 1 -32 0Z", (CREAM if i % 2 else livery.trim).base)
        for i, x in enumerate(range(126, 350, 32))
    ]
    treats = [place(168 + 48 * i, 199, cornet(paint)) for i, paint in enumerate((PINK, GREEN, CREAM, SKY))]
    return flat(rect(138, 124, 204, 76, 8), NIGHT.light, 5), treats, piece(rect(126, 194, 228, 13, 6), CREAM), flaps


def body(livery):
    return [
        painted(HULL, livery, (44, 204, 520, 82), flat(ICING, CREAM.base), muzzle(618, 268, livery)),
        hatch(livery),
        window("M392 126H436C474 126 496 156 514 198H392Q380 198 380 186V138Q380 126 392 126Z"),
        eyes(442, 166, 29),
        arch(BACK, livery.trim, 298),
        arch(FRONT, livery.trim, 298),
        headlamp(630, 226, 18),
        tail_lamp(44, 240),
        grin(598, 258, 48),
        bumper(26, 280, 64),
        bumper(576, 284, 82),
    ]


def giant_cone():
    waffle = [line(f"M{x} -30l50 60M{x} 30l50 -60", ORANGE.shade, 3) for x in range(-120, 20, 22)]
    scoop = "M0 -30C10 -48 60 -40 60 0S10 48 0 30Q-12 20 -4 10Q-14 0 -4 -10Q-12 -20 0 -30Z"
    return [
        piece(rect(-40, -30, 16, 30, 3), STEEL),
        place(
            2,
            -44,
            piece(polygon([(4, -29), (4, 29), (-108, 0)], 8), YELLOW, waffle),
            piece(circle(94, 0, 10), RED),
            place(42, 0, piece(scoop, GREEN), scale=0.85),
            piece(scoop, PINK, shine("M14 -24Q28 -28 38 -21", 6)),
            rotate=-8,
        ),
    ]


def cupcake():
    pleats = line("M-20 -34l3 34M0 -34V0M20 -34l-3 34", WHITE, 4)
    return [
        piece(polygon([(-42, -34), (42, -34), (33, 0), (-33, 0)], 4), SKY, pleats),
        piece("M-42 -28C-60 -32 -52 -52 -38 -52C-34 -76 34 -76 38 -52C52 -52 60 -32 42 -28Q0 -22 -42 -28Z", PINK),
        face(0, -47, 46),
        piece(circle(0, -76, 10), RED),
    ]


def lollies():
    def lolly(paint, dip):
        coating = flat("M-24 -90H24V-60q-12 -10 -24 0t-24 0Z", dip.base, 3)
        ice = piece("M-19 -22V-66A19 19 0 0 1 19 -66V-22Z", paint, coating)
        return flat(rect(-5, -26, 10, 24, 4), BROWN.light), ice, face(0, -42, 32)

    return [
        place(-34, -4, lolly(GREEN, YELLOW), rotate=-22),
        place(34, -4, lolly(ORANGE, RED), rotate=22),
        place(0, -3, lolly(PINK, BROWN)),
        piece(rect(-52, -13, 104, 13, 6), STEEL),
    ]


def melon_slice():
    flesh = line("M-62 -76H62A62 56 0 0 1 -62 -76Z", CREAM.base, 5, fill=RED.base)
    pips = [fill(ellipse(x, y, 3, 5), INK) for x, y in ((-42, -54), (42, -54), (-30, -38), (30, -38))]
    return [
        piece(rect(-34, -14, 68, 14, 6), STEEL),
        piece("M-76 -72H76A76 68 0 0 1 -76 -72Z", GREEN, flesh),
        pips,
        face(0, -51, 54),
    ]


CAR = Car(
    key="iceCreamCar",
    body=body,
    liveries=[
        Livery(PINK, patterns.dots, CREAM, TEAL),
        Livery(TEAL, patterns.waves, PINK, PINK),
        Livery(BROWN, patterns.sprinkles, CREAM, PINK),
        Livery(YELLOW, patterns.hearts, RED, RED),
        Livery(SKY, patterns.rainbow, CREAM, ORANGE),
        Livery(VIOLET, patterns.zigzag, YELLOW, YELLOW),
    ],
    back=BACK,
    front=FRONT,
    emblems=[emblems.CHERRIES, emblems.STRAWBERRY, emblems.HEART, emblems.SUN],
    badge_at=(326, 251),
    badge_size=76,
    ornaments=(giant_cone(), cupcake(), lollies(), melon_slice()),
    ornament_at=(270, 98),
)
