"""Two: a green off-roader with a cream roof."""

from kit import *

from .parts import bumper, grin, handle, headlamp, knobbly, seam, spokes, tail_lamp, tube, window
from .vehicle import Vehicle, Wheels

PAINT = FOREST
HUB = knobbly(spokes(5, ORANGE.base, 8, YELLOW.base))
WHEELS = Wheels("jeep_wheel.png", 104, (120.5, 421.5), 52.5, dict(hub=HUB))
VEHICLE = Vehicle("car_2-1.png", (520, 260), 210, WHEELS)


def mudguard(x):
    path = f"M{x - 64} 150L{x - 48} 110q4-11 16-11H{x + 32}q12 0 16 11L{x + 64} 150"
    return fill(path + "v16h-128Z", INK) + tube(path, CREAM.base, 9)


def draw():
    shell = polygon(
        [(32, 166), (32, 76), (146, 76, 4), (160, 26), (346, 26), (376, 78, 4), (490, 86, 24), (492, 166)], 12
    )
    return VEHICLE.assemble(
        tube("M156 38H118q-10 0-16 8L76 78", STEEL.base, 8),
        solid(
            shell,
            PAINT,
            seam("M228 90v54q0 8 8 8h104"),
            shine("M46 88h84", 6),
            shine("M392 90l64 4", 6),
            depth=14,
        ),
        window(polygon([(172, 42), (220, 42), (220, 86), (160, 86)], 8), (186, 62)),
        window(polygon([(234, 42), (340, 42), (364, 94), (234, 94)], 9), (246, 58)),
        solid(rect(146, 10, 214, 23, 11), CREAM, depth=6),
        eyes(298, 69, 24),
        grin(296, 110, 52),
        handle(192, 102),
        [mudguard(x) for x in WHEELS.axles],
        bumper(196, 158, 150, 16),
        headlamp(490, 110, 10, 16),
        tail_lamp(32, 104, 26, ORANGE.base),
        bumper(18, 148, 46, 22),
        bumper(474, 148, 28, 22),
    )


def outputs():
    return VEHICLE.pictures(draw())
