"""Five: a red motorbike. Its fork and swing arm are pictures too, to lie over the turning wheels."""

from kit import *

from .parts import grin, headlamp, spokes, tail_lamp, tube
from .vehicle import Vehicle, Wheels

PAINT = RED
# Everything but the bodywork is quiet, so that five bikes that overlap are still five red shapes.
METAL = Paint(STEEL.shade, TYRE.light, STEEL.base)
HUB = spokes(8, STEEL.base, 3, STEEL.base)
WHEELS = Wheels("bike_wheel.png", 142, (83.5, 432.5), 71.5, dict(hub=HUB, rim=METAL))
VEHICLE = Vehicle("car_5-1.png", (516, 234), 195, WHEELS)


def axle(x, y):
    return flat(circle(x, y, 7.5), METAL.base, 3.5)


def fork():
    sleeve = tube("M432.5 123.5L408 85.5", STEEL.base, 13)
    return join(tube("M432.5 123.5L386 51", STEEL.base, 8), sleeve, axle(432.5, 123.5))


def swing_arm():
    return join(tube("M83.5 123.5L166 76", STEEL.base, 12), axle(83.5, 123.5))


def engine():
    fins = line("M212 128h56M212 139h56M216 150h48", STEEL.shade, 5)
    return join(
        flat(polygon([(158, 70), (360, 70), (338, 160), (186, 160)], 22), TYRE.base, OUTLINE),
        solid(rect(196, 108, 132, 58, 22), STEEL, fins, depth=7, width=FINE + 1),
        flat(circle(298, 142, 13), METAL.base),
        tube("M322 156Q318 172 300 172H220", STEEL.base, 8),
        solid(polygon([(160, 150), (236, 163), (236, 181), (156, 176)], 9), STEEL, depth=6, width=FINE + 1),
    )


def draw():
    tail = "M22 64C30 22 100 18 150 36L230 50V120H176C160 66 96 44 22 64Z"
    seat = "M104 24Q106 12 124 15C160 24 190 36 250 30V58C180 62 134 50 110 36Z"
    tank = "M196 84C214 48 256 14 312 14C352 14 376 36 374 66C372 104 340 120 296 120H224C200 120 188 102 196 84Z"
    mudguard = "M362 84C384 38 452 30 490 68Q494 78 484 76C450 48 398 52 374 92Z"
    body = VEHICLE.assemble(
        engine(),
        tail_lamp(28, 44, 18, YELLOW.base),
        solid(tail, PAINT, shine("M48 42q14-7 34-7", 5), depth=6),
        solid(seat, TYRE._replace(base=TYRE.light, shade=TYRE.base), depth=7, width=FINE + 1),
        solid(mudguard, PAINT, depth=4, width=FINE + 1),
        solid(tank, PAINT, shine("M220 70q14-20 34-32", 7)),
        tube("M386 51L370 22Q366 14 356 14", STEEL.base, 8),
        tube("M360 14H338", TYRE.light, 9),
        solid("M420 12C396 10 384 20 384 30S396 50 420 48Z", PAINT, depth=5, width=FINE + 1),
        headlamp(420, 30, 9, 18),
        eyes(308, 50, 25),
        grin(300, 85, 44),
    )
    return join(body, fork(), swing_arm())


def piece(name, width, height, centre, markup):
    """The part of the markup round `centre`, a point measured up from the ground."""
    x, y = centre
    return Picture(name, width, height, place(width / 2 - x, height / 2 - (VEHICLE.height - y), markup))


def outputs():
    return VEHICLE.pictures(
        draw(),
        piece("bike_peice_front.png", 84, 94, (401, 108.5), fork()),
        piece("bike_peice_back.png", 120, 70, (86.5, 92.5), swing_arm()),
    )
