"""Three: an orange beach buggy with a surfboard on its roll cage."""

from kit import *

from .parts import bumper, grin, headlamp, knobbly, petals, tail_lamp, tube, window
from .vehicle import Vehicle, Wheels

PAINT = ORANGE
WHEELS = Wheels("wheel_3-1.png", 110, (69.5, 423.5), 55.5, dict(hub=knobbly(petals(5, TEAL.shade, YELLOW.base))))
VEHICLE = Vehicle("car_3-1.png", (500, 264), 178, WHEELS)


def surfboard():
    board = "M156 22Q156 15 168 14C220 8 300 8 352 14Q336 32 290 33H168Q156 32 156 26Z"
    bands = line("M210 0l-8 40M230 0l-8 40", WHITE, 10)
    return solid(board, TEAL, bands, depth=5, width=FINE + 1)


def draw():
    tub = (
        "M22 76C16 54 30 44 60 44H108C146 44 156 88 200 88H344C362 66 384 56 416 56C450 56 476 70 482 90"
        "Q482 100 470 98L424 122L366 150H126L70 122L38 84Z"
    )
    surf = "M120 132q16 0 30-20q8 18 24 18q12 0 20-14q10 18 36 18H380V160H120Z"
    return VEHICLE.assemble(
        window(polygon([(178, 34), (318, 34), (356, 94), (168, 94)]), (200, 60)),
        tube("M226 36V92M164 84L176 36H318L352 86", YELLOW.base, 7),
        surfboard(),
        solid("M462 34C442 30 432 40 432 50S442 68 462 64Z", PAINT, depth=5, width=FINE + 1),
        solid(
            tub,
            PAINT,
            fill(surf, CREAM.base),
            fill(VEHICLE.discs(14), PAINT.light),
            fill(VEHICLE.discs(7), INK),
            shine("M128 62q12 8 22 20", 6),
        ),
        bumper(150, 142, 192, 14),
        headlamp(463, 49, 9, 16),
        tail_lamp(24, 62, 20),
        eyes(284, 63, 23),
        grin(282, 99, 48),
    )


def outputs():
    return VEHICLE.pictures(draw())
