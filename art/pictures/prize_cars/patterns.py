"""Paintwork. A pattern covers a strip `length` long from y 0 to 100; bands may run on below it."""

from itertools import cycle

from kit import *

from .shapes import BOLT, HEART, scalloped


def _scatter(length, step, motif):
    """Copies of a motif in a loose zigzag, of changing size and tilt."""
    poses = cycle([(26, 1, -12), (70, 0.75, 14), (22, 0.7, 20), (64, 1.05, -6), (30, 0.85, 8), (74, 0.8, -20)])
    return [place(x, y, motif, scale=size, rotate=tilt) for x, (y, size, tilt) in zip(range(16, length, step), poses)]


def dots(length, accent):
    return _scatter(length, 36, fill(circle(0, 0, 16), accent.base))


def stars(length, accent):
    return _scatter(length, 40, fill(star(0, 0, 24), accent.base))


def hearts(length, accent):
    return _scatter(length, 40, place(0, 0, fill(HEART, accent.base), scale=0.68))


def bolts(length, accent):
    return _scatter(length, 40, place(0, 0, fill(BOLT, accent.base), scale=0.8, rotate=14))


def daisies(length, accent):
    return _scatter(length, 42, [fill(scalloped(0, 0, 14, 6, 0.5), accent.base), fill(circle(0, 0, 7), ORANGE.base)])


def patches(length, accent):
    patch = "M-26 -6C-30 -26 -6 -28 2 -20C14 -28 34 -18 26 0C34 18 12 28 0 20C-14 30 -34 14 -26 -6Z"
    return _scatter(length, 52, fill(patch, accent.base))


def sprinkles(length, accent):
    colours = cycle([accent, PINK, YELLOW, SKY, GREEN])
    return [
        place(x, 14 + i * 29 % 76, line("M-8 0H8", paint.base, 9), rotate=i * 67)
        for i, (x, paint) in enumerate(zip(range(10, length, 17), colours))
    ]


def flames(length, accent):
    """Tongues that the wind blows backwards."""
    tongue = "M0 200V84C2 60 -6 46 -22 34Q2 34 16 50C16 28 4 12 -14 0C40 2 66 40 62 84V200Z"
    lefts = range(-40, length + 40, 60)
    outer = [place(x, 0, fill(tongue, accent.base)) for x in lefts]
    return outer, [place(x, 0, fill("M22 34C54 50 58 92 34 92C14 92 34 62 22 34Z", accent.light)) for x in lefts]


def stripes(length, accent):
    return [line(f"M-40 {y}H{length + 40}", accent.base, width) for y, width in ((20, 7), (42, 22), (64, 7))]


def rainbow(length, _accent):
    sweep = f"M-40 50C{length * 0.3:g} 70 {length * 0.45:g} -20 {length + 40} 18"
    return [place(0, 13 * i, line(sweep, paint.base, 14)) for i, paint in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE))]


def waves(length, accent):
    crests = "q28 28 56 0" * (length // 56 + 3)
    swell = f"M-56 0{crests}V200H-56Z"
    return place(0, 22, fill(swell, accent.light)), place(-28, 46, fill(swell, accent.base))


def zigzag(length, accent):
    teeth = "M-44 0" + "l22 -22l22 22" * (length // 44 + 3)
    return place(0, 40, line(teeth, accent.base, 14)), place(0, 68, line(teeth, accent.light, 8))


def chequers(length, accent):
    return [
        fill(rect(24 * column, 14 + 24 * row, 24, 24), accent.base)
        for column in range(-1, length // 24 + 2)
        for row in range(3)
        if (column + row) % 2
    ]


def chevrons(length, accent):
    return [fill(f"M{x} 14h26l26 34l-26 34h-26l26 -34Z", accent.base) for x in range(-30, length, 54)]


def tiger(length, accent):
    return [
        fill(f"M{x} -150V0Q{x - 6} {reach * 0.6:g} {x + 18} {reach}Q{x + 14} 40 {x + 26} 0V-150Z", accent.base)
        for x, reach in zip(range(10, length, 52), cycle((84, 58)))
    ]
