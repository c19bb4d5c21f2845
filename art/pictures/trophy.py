"""The trophy, which stands for the garage wherever it is shown."""

from kit import *

HANDLE = "M70 -104C128 -122 130 -30 52 -16"
BOWL = "M-80 -120H80C82 -40 60 14 18 26V40Q20 62 44 70V84H-44V70Q-20 62 -18 40V26C-60 14 -82 -40 -80 -120Z"


def trophy(x, y, height, gold=YELLOW, plinth=VIOLET):
    """A smiling cup centred on (x, y), `height` high and 0.86 of that wide."""
    handle = line(HANDLE, INK, 28) + line(HANDLE, gold.shade, 16)
    cup = [
        [place(0, 0, handle, scale=(side, 1)) for side in (-1, 1)],
        solid(
            BOWL,
            gold,
            fill("M58 -120C60 -50 44 6 0 26H90V-120Z", gold.shade),
            fill(rect(-90, -120, 180, 20), gold.shade),
            line("M-62 -88Q-60 -52 -50 -30", gold.light, 11),
            depth=6,
        ),
        solid(rect(-92, -137, 184, 26, 13), gold, line("M-74 -126H-20", gold.light, 7), depth=7),
        solid(rect(-30, 22, 60, 18, 9), gold, depth=6),
        face(0, -54, 98),
        solid(polygon([(-58, 74), (58, 74), (66, 126), (-66, 126)], 12), plinth, depth=14),
        fill(star(0, 97, 20), WHITE),
        solid(rect(-82, 117, 164, 20, 10), plinth, depth=6),
    ]
    return place(x, y, cup, scale=height / 280)
