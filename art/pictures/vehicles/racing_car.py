"""Five: a lime racing car with wings and a chequered band."""

from kit import *

from .parts import grin, spokes, tube, window
from .vehicle import Vehicle, Wheels

PAINT = GREEN
WHEELS = Wheels("wheel_5-2.png", 74, (103.5, 415.5), 37.5, dict(hub=spokes(3, RED.base, 10, WHITE), rim=YELLOW))
VEHICLE = Vehicle("car_5-2.png", (520, 132), 120, WHEELS)


def chequers(x, y, side):
    squares = [rect(x + side * i, y + side * j, side, side) for i in range(3) for j in range(9) if (i + j) % 2]
    return fill(rect(x, y, 3 * side, 9 * side), WHITE) + fill("".join(squares), INK)


def draw():
    shell = (
        "M60 98Q44 96 44 80T56 60C110 50 150 14 208 9Q228 8 230 24L234 55H340C400 52 462 62 494 82Q502 94 486 96"
        "L380 102H140Z"
    )
    wing = polygon([(18, 9), (96, 16), (90, 38), (24, 40)], 9)
    return VEHICLE.assemble(
        tube("M66 66L50 32", TYRE.light, 9),
        solid(wing, RED, shine("M32 20l44 4", 4), depth=6, width=FINE + 1),
        window("M222 60V14C290 0 340 14 362 60Z", (240, 30)),
        solid(shell, PAINT, place(178, 0, chequers(0, 0, 13), rotate=10), shine("M348 66l24 1", 5), depth=11),
        solid(polygon([(452, 90), (502, 94), (502, 108), (452, 108)], 7), RED, depth=5, width=FINE + 1),
        eyes(284, 33, 20),
        grin(288, 68, 44),
    )


def outputs():
    return VEHICLE.pictures(draw())
