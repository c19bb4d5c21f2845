"""Two: a small yellow digger."""

from kit import *

from .parts import arches, beacon, grin, knobbly, spokes, tube, window
from .vehicle import Vehicle, Wheels

PAINT = YELLOW
HUB = knobbly(spokes(4, ORANGE.shade, 10, RED.base))
WHEELS = Wheels("wheel_2-2.png", 100, (161, 277.5), 50.5, dict(hub=HUB, rim=YELLOW))
VEHICLE = Vehicle("car_2-2.png", (440, 248), 230, WHEELS)


def pin(x, y):
    return flat(circle(x, y, 6), STEEL.base, 3.5)


def arm():
    boom = polygon([(270, 122), (306, 36, 26), (384, 16), (396, 42), (332, 64, 12), (304, 142)], 12)
    stick = polygon([(366, 20), (398, 12), (414, 132), (392, 136)], 14)
    teeth = [flat(polygon([(0, -7), (-19, 0, 3), (0, 7)]), STEEL.base, 3.5)]
    bucket = "M398 126C428 138 428 192 392 204Q366 210 348 188L384 132Z"
    return join(
        tube("M322 98L390 84", STEEL.base, 5),
        tube("M318 99L352 92", TYRE.light, 10),
        solid(boom, PAINT, shine("M312 62q6-14 18-18l26-7", 5), depth=7),
        solid(stick, PAINT, depth=7),
        [place(x, y, teeth, rotate=32) for x, y in ((354, 186), (363, 171))],
        solid(bucket, ORANGE, shine("M388 148l-14 24", 5), depth=9),
        pin(385, 31),
        pin(400, 138),
    )


def draw():
    shell = polygon(
        [(46, 180), (46, 100, 30), (142, 96, 4), (150, 30), (268, 30), (288, 100, 6), (326, 118), (326, 180)], 14
    )
    stripes = [line(f"M{x} 186l22-36", INK, 9, stroke_linecap="butt") for x in range(24, 110, 22)]
    return VEHICLE.assemble(
        arm(),
        tube("M116 100V74q0-12-12-14", STEEL.shade, 9),
        beacon(184, 27, RED),
        solid(
            shell,
            PAINT,
            clip(rect(40, 158, 80, 24), stripes),
            line("M72 122v20M86 120v22M100 119v20", ORANGE.shade, 6),
            shine("M64 112q6-4 16-5h36", 5),
            arches(VEHICLE, ORANGE.base),
        ),
        window(polygon([(162, 46), (258, 46), (272, 98), (157, 98)], 9), (168, 60)),
        solid(rect(138, 24, 142, 17, 8), ORANGE, depth=5, width=FINE + 1),
        eyes(220, 72, 22),
        grin(219, 111, 44, RED.light),
    )


def outputs():
    return VEHICLE.pictures(draw())
