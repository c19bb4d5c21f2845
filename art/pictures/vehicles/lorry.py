"""One: a blue articulated lorry with a rainbow down its trailer."""

from kit import *

from .parts import arches, bumper, grin, handle, headlamp, seam, tail_lamp, tube, window
from .vehicle import Vehicle, Wheels

PAINT = BLUE
WHEELS = Wheels("wheel_1-1.png", 76, (50.5, 129.5, 207.5, 493.5, 587.5, 938.5), 38.5, dict(cap=RED))
VEHICLE = Vehicle("car_1-1.png", (1010, 330), 320, WHEELS)


def trailer():
    wave = "M0 128C120 190 230 150 320 96S500 24 590 112"
    bands = [place(0, 17 * i - 22, line(wave, paint.base, 25)) for i, paint in enumerate(RAINBOW[:5])]
    puffs = circle(548, 152, 34) + circle(594, 122, 44) + circle(640, 154, 32) + rect(548, 140, 92, 46)
    ribs = [line(f"M{x} 20V220", PAINT.shade, 4, opacity=0.35) for x in range(74, 690, 57)]
    return solid(
        rect(20, 9, 690, 225, 28),
        PAINT,
        ribs,
        bands,
        place(4, 7, fill(puffs, PAINT.shade)),
        fill(puffs, WHITE),
        shine("M38 70V48q0-20 20-20H230M256 28h26", 9),
        fill(rect(20, 212, 690, 24), PAINT.shade),
        depth=14,
    )


def chassis():
    guards = [bumper(x, 228, width, 18, CREAM) for x, width in ((18, 236), (444, 194))]
    return join(
        flat(rect(40, 224, 900, 56, 14), TYRE.base, OUTLINE),
        solid(rect(286, 234, 126, 54, 10), PAINT, seam("M349 238v46"), line("M333 260h4M361 260h4", WHITE, 6)),
        solid(rect(646, 244, 92, 46, 22), STEEL, seam("M672 246v42M712 246v42"), width=FINE + 1),
        guards,
    )


def cab():
    shell = polygon([(728, 290), (728, 34, 30), (930, 44, 70), (968, 168), (986, 186), (986, 290)], 12)
    pane = polygon([(790, 86), (922, 86, 16), (950, 172), (790, 172)], 14)
    horn = "M806 20H850Q866 20 874 10V38Q866 29 850 29H806Z"
    return join(
        tube("M826 26V42", STEEL.shade, 6),
        solid(horn, YELLOW, depth=3, width=FINE),
        solid(
            shell,
            PAINT,
            fill(rect(720, 252, 280, 14), YELLOW.base),
            seam("M774 84V236q0 10 10 10h90"),
            shine("M746 96V64q0-14 16-13l84 5", 9),
            arches(VEHICLE, PAINT.light),
            depth=14,
        ),
        window(pane, (812, 110)),
        eyes(874, 131, 34),
        grin(882, 190, 66),
        handle(786, 186),
        headlamp(979, 214, 10, 17),
        bumper(776, 278, 100),
    )


def draw():
    stack = tube("M719 236V44q0-16-10-24", STEEL.base, 14) + solid(rect(704, 104, 30, 96, 12), STEEL, width=FINE + 1)
    return VEHICLE.assemble(chassis(), trailer(), cab(), stack, tail_lamp(24, 200, 28, ORANGE.base))


def outputs():
    return VEHICLE.pictures(draw())
