"""Four: a wedge of a sports car, sky blue with a lightning flash."""

from kit import *

from .parts import arches, grin, headlamp, spokes, tail_lamp, tube, window
from .vehicle import Vehicle, Wheels

PAINT = SKY
HUB = spokes(5, BLUE.base, 7, YELLOW.base)
WHEELS = Wheels("sportcar_wheel.png", 78, (97, 428.5), 39.5, dict(hub=HUB, rim=STEEL))
VEHICLE = Vehicle("car_4-1.png", (526, 140), 138, WHEELS)


def draw():
    shell = (
        "M36 116Q22 112 24 92L28 56Q29 46 42 46H112C160 22 214 9 274 9C322 9 352 24 388 48"
        "C446 48 488 66 505 88Q510 112 496 116Z"
    )
    flash = polygon([(150, 72), (208, 70), (202, 84), (244, 84), (178, 106), (186, 90), (150, 90)], 2)
    return VEHICLE.assemble(
        tube("M66 48L54 24", TYRE.light, 8),
        solid(polygon([(18, 10), (100, 20), (96, 31), (24, 30)], 7), YELLOW, depth=5, width=FINE + 1),
        solid(
            shell,
            PAINT,
            flat(flash, YELLOW.base, 3),
            shine("M128 50q30-14 58-21", 5),
            arches(VEHICLE, PAINT.light),
            depth=12,
        ),
        window("M180 58Q164 54 176 45C204 26 238 18 274 18C314 18 342 32 368 56Q374 66 360 66Z", (216, 40)),
        eyes(292, 42, 21),
        grin(304, 78, 46),
        headlamp(482, 76, 16, 8, 34),
        tail_lamp(27, 70),
    )


def outputs():
    return VEHICLE.pictures(draw())
