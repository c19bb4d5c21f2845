"""Four: a pink coupé with tail fins and a bubble roof."""

from kit import *

from .parts import arches, bumper, grin, handle, headlamp, petals, tail_lamp, window
from .vehicle import Vehicle, Wheels

PAINT = PINK
WHEELS = Wheels("wheel_4-2.png", 82, (90, 410), 41, dict(hub=petals(6, PINK.base, YELLOW.base)))
VEHICLE = Vehicle("car_4-2.png", (500, 140), 138, WHEELS)


def draw():
    shell = "M34 114L36 74L22 32Q20 22 32 24L152 64H346C372 42 420 38 452 46Q478 54 476 84V114Z"
    roof = "M130 66C146 20 186 9 246 9S338 20 358 66Z"
    sweep = "M20 40L150 82Q184 94 222 96Q180 102 130 100L20 80Z"
    return VEHICLE.assemble(
        solid(roof, CREAM, depth=0),
        window("M154 66C164 36 182 24 204 21V66Z", (180, 44)),
        window("M216 66V20C290 12 322 24 340 66Z", (216, 34)),
        solid(shell, PAINT, fill(sweep, CREAM.base), shine("M348 74l16-10", 5), arches(VEHICLE, PAINT.shade)),
        eyes(272, 41, 21),
        grin(276, 77, 46, PAINT.light),
        handle(186, 74),
        headlamp(473, 68, 9, 14),
        tail_lamp(28, 46, 20),
        bumper(18, 100, 34),
        bumper(450, 100, 32),
    )


def outputs():
    return VEHICLE.pictures(draw())
