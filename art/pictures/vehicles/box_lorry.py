"""One: a flat-nosed box lorry that delivers ice cream."""

from kit import *

from .parts import arches, beacon, bumper, grin, headlamp, tail_lamp, window
from .vehicle import Vehicle, Wheels

PAINT = TEAL
WHEELS = Wheels("fura_wheel.png", 72, (57, 148.5, 439), 36, dict(cap=PINK))
VEHICLE = Vehicle("car_1-2.png", (500, 226), 220, WHEELS, closeup=2)


def ice_cream():
    waffle = line("M-18 0L14 32M-2-2L20 20M-16 18L6 40M18 0L-14 32M2-2L-20 20M16 18L-6 40", ORANGE.shade, 2)
    scoop = "M-24-6a24 24 0 1 1 48 0c8 10-6 17-12 10c-5 9-19 9-24 0c-6 7-20 0-12-10Z"
    return join(
        solid(polygon([(-21, 0), (21, 0), (0, 56, 9)]), Paint(ORANGE.light, ORANGE.base, WHITE), waffle, depth=0,
              width=3.5),
        solid(scoop, PINK, shine("M-15-10q1-10 9-13", 4.5), depth=5, width=3.5),
        flat(circle(2, -34, 7), RED.base, 3),
    )


def box():
    awning = [
        flat(f"M{20 + 38 * i} 0v30a19 15 0 0 0 38 0V0Z", CREAM.base if i % 2 else PINK.base, 3) for i in range(8)
    ]
    ribbon = "M10 104q38-22 76 0t76 0t76 0t96 0"
    return solid(
        rect(20, 9, 304, 146, 20),
        PAINT,
        line(ribbon, CREAM.base, 15),
        place(0, 16, line(ribbon, PAINT.light, 5)),
        fill(circle(172, 99, 46), CREAM.base),
        place(171, 94, ice_cream(), scale=0.88, rotate=16),
        awning,
        arches(VEHICLE, PAINT.light),
    )


def cab():
    shell = polygon([(324, 192, 10), (324, 40, 14), (466, 40, 40), (481, 120, 16), (481, 192, 10)])
    return join(
        beacon(384, 38, PINK),
        solid(shell, PAINT, shine("M338 110V60q0-8 8-8", 6), arches(VEHICLE, PAINT.light)),
        window(polygon([(354, 54), (456, 54, 28), (467, 112), (354, 112)], 10), (364, 74)),
        eyes(418, 86, 23),
        grin(412, 123, 38),
        headlamp(477, 136, 7, 11),
        bumper(330, 180, 62, 14),
    )


def draw():
    chassis = flat(rect(40, 146, 320, 40, 10), TYRE.base, OUTLINE)
    tank = solid(rect(212, 162, 84, 32, 16), STEEL, line("M234 160v36M274 160v36", STEEL.shade, 5), depth=7, width=FINE)
    return VEHICLE.assemble(chassis, tank, box(), cab(), tail_lamp(23, 128))


def outputs():
    return VEHICLE.pictures(draw())
