"""Three: a violet monster truck with two front teeth and a spiny back."""

from kit import *

from .parts import bumper, grin, headlamp, knobbly, spring, tail_lamp, tube, window
from .vehicle import Vehicle, Wheels

PAINT = VIOLET
HUB = knobbly(flat(star(0, 0, 23), YELLOW.base, 2.5))
WHEELS = Wheels("wheel_3-2.png", 146, (133, 388), 73, dict(hub=HUB, rim=PINK))
VEHICLE = Vehicle("car_3-2.png", (520, 246), 220, WHEELS)


def spine(x, y, size):
    return flat(polygon([(x - size * 0.7, y + 4), (x - 4, y - size, 8), (x + size * 0.7, y + 4)]), GREEN.base)


def draw():
    shell = polygon(
        [(34, 126), (28, 56), (184, 56, 5), (200, 9, 20), (316, 9, 24), (350, 54, 6), (484, 58, 34), (490, 126),
         (320, 142), (200, 142)],
        14,
    )
    teeth = fill(rect(-13, -6, 12, 20, 4) + rect(1, -6, 12, 20, 4), WHITE)
    return VEHICLE.assemble(
        fill(rect(190, 130, 140, 48), TYRE.light),
        spring(234, 134, 48, GREEN.base),
        spring(287, 134, 48, GREEN.base),
        tube("M133 147L214 180H307L388 147", STEEL.base, 8),
        [spine(x, 56, size) for x, size in ((64, 18), (96, 22), (130, 26), (166, 30))],
        solid(
            shell,
            PAINT,
            shine("M42 90V70h30", 6),
            shine("M438 70q24 0 32 8", 6),
            fill(VEHICLE.discs(14), PAINT.light),
            fill(VEHICLE.discs(7), INK),
        ),
        window(polygon([(211, 22), (309, 22, 16), (339, 70), (196, 70)], 9), (214, 40)),
        eyes(268, 46, 23),
        grin(263, 88, 60, teeth=teeth),
        headlamp(486, 90, 9, 14),
        tail_lamp(31, 88, 24, YELLOW.base),
        bumper(18, 116, 44, 20),
        bumper(460, 116, 42, 20),
    )


def outputs():
    return VEHICLE.pictures(draw())
