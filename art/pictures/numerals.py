"""The figures one to nine in plain school forms, and the sets of them that the levels show."""

from kit import *

# A figure is a round pen's track, 100 high about the origin, with the glint that lies on it.
FIGURES = {
    1: ("M-17 -29L10 -50V50", "M-17 -32L4 -48M7 -28V4"),
    2: (
        "M-27 -29C-24 -43 -13 -50 0 -50C16 -50 27 -40 27 -25C27 -2 -8 20 -28 50H29",
        "M-27 -34C-22 -48 -10 -53 2 -53M-16 47H2",
    ),
    3: (
        "M-26 -39C-19 -47 -10 -50 0 -50C15 -50 25 -41 25 -27C25 -12 13 -3 -4 -3"
        "C16 -3 28 7 28 23C28 40 15 50 -1 50C-12 50 -22 46 -29 38",
        "M-26 -42C-18 -51 -6 -54 5 -52M-4 -6H3",
    ),
    4: ("M-13 -50L-32 21H33M17 -14V50", "M-16 -48L-25 -14M14 -14V0"),
    5: (
        "M24 -50H-19L-23 -5C-16 -9 -8 -11 0 -11C18 -11 29 1 29 19C29 38 16 50 -1 50C-12 50 -21 46 -28 39",
        "M-23 -34L-21 -53H4M-4 -14C4 -15 10 -13 14 -11",
    ),
    6: (
        "M18 -48C-12 -57 -29 -26 -29 16C-29 38 -18 50 0 50C18 50 29 38 29 21C29 3 17 -8 1 -8C-14 -8 -27 2 -29 16",
        "M-29 -16C-25 -36 -14 -50 1 -52",
    ),
    7: ("M-29 -50H29L-10 50", "M-29 -53H4M13 -16L4 7"),
    8: (ellipse(0, -27, 25, 23) + ellipse(0, 23, 29, 27), "M-27 -32C-25 -45 -14 -53 -2 -53M-31 24C-32 17 -29 10 -25 6"),
    9: (
        "M-18 48C12 57 29 26 29 -16C29 -38 18 -50 0 -50C-18 -50 -29 -38 -29 -21C-29 -3 -17 8 -1 8C14 8 27 -2 29 -16",
        "M-31 -25C-30 -42 -18 -53 -2 -53",
    ),
}
PEN = 19.5
EDGE = 3.8
SPAN = 100 + PEN + 2 * EDGE

STITCHED_PAINTS = (VIOLET, TEAL, PINK, BLUE, ORANGE)
# Small children match by colour if they can, so level 2's numerals share one that no card has.
CARD_PAINT = TEAL


def numeral(number, x, y, height, paint=None, stitched=False):
    """A figure centred on (x, y), `height` high with its outline; in its own colour unless given another."""
    track, glint = FIGURES[number]
    paint = paint or RAINBOW[number - 1]
    stitches = line(track, WHITE, 3.4, stroke_dasharray="6 8.2")
    figure = [
        line(track, INK, PEN + 2 * EDGE),
        line(track, paint.shade, PEN),
        place(-0.9, -1.9, line(track, paint.base, PEN - 4.4)),
        place(-0.4, -0.8, stitches) if stitched else line(glint, paint.light, 4.2),
    ]
    return place(x, y, figure, scale=height / SPAN)


def _answer(number, **style):
    return sticker(numeral(number, 104, 125, 212, **style), rim=4, shadow=6)


def _disc():
    """What a numeral of level 2 rests on."""
    return [
        fill(circle(45, 46.5, 43), INK, opacity=0.18),
        flat(circle(45, 44.5, 42), YELLOW.base, 2.5),
        fill(circle(45, 44.5, 37.5), WHITE),
    ]


def outputs():
    for number, paint in enumerate(STITCHED_PAINTS, 1):
        yield Picture(f"hd/num{number}-1.png", 208, 256, _answer(number))
        yield Picture(f"hd/num{number}-2.png", 208, 256, _answer(number, paint=paint, stitched=True))
        plain = sticker(numeral(number, 64, 80, 140), rim=3.6)
        yield Picture(f"hd/old_num_{number}.png", 128, 160, plain, closeup=4)
    for number in FIGURES:
        yield Picture(f"Cards/numb_{number}.png", 64, 90, numeral(number, 32, 45, 84, CARD_PAINT))
        yield Picture(f"Cards/circule_{number}.png", 90, 90, _disc(), closeup=2)
        yield Picture(f"Cards/num_{number}.png", 16, 16, numeral(number, 8, 8, 15))
