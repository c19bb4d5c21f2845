"""Stars, smoke, the helping hand and the little boxes that count the turns won."""

from kit import *

STAR_PAINTS = (YELLOW, PINK, SKY, GREEN, ORANGE, VIOLET)

# The glove points straight up, with its fingertip on the origin.
GLOVE = (
    "M-11 11A11 11 0 0 1 11 11V40C14 31 28 32 29 44C34 37 46 40 46 51C52 47 61 51 60 62C60 82 54 92 46 100H2"
    "C-10 92 -20 80 -29 66C-36 54 -23 45 -11 62Z"
)


def smiling_star(x, y, radius, paint=YELLOW):
    outline = star(0, 0, 46, inner=0.58, rounding=0.24)
    body = solid(outline, paint, line("M-7 -21L-1 -31M-30 -10L-20 -12", paint.light, 4), depth=6, width=FINE)
    return place(x, y, body, face(0, 1, 42), scale=radius / 46)


def _spark(paint):
    return line(star(8, 8.5, 7.6), WHITE, 1.2, fill=paint.base)


def _twinkle():
    return [
        glow(circle(32, 32, 32), (0.3, YELLOW.light, 0.9), (1, YELLOW.light, 0)),
        line(star(32, 33, 27), WHITE, 3, fill=YELLOW.base),
        fill(star(32, 33, 14), YELLOW.light),
    ]


def _puff():
    """The game tints it as grey as the road, so it needs an edge to be seen."""
    billows = circle(32, 32, 18) + join(circle(*polar(32, 32, 16, angle), 12.5) for angle in range(10, 370, 72))
    return [line(billows, INK, 4, opacity=0.35), fill(billows, WHITE)]


def _hand():
    """It casts no shadow, as the gift screen turns it upside down."""
    glove = [
        solid(GLOVE, Paint(WHITE, STEEL.base, WHITE), depth=9, width=4.5),
        line("M11 40V52M29 44V55M46 51V59M-11 62Q-8 67 -7 72", INK, 3.4),
        solid(rect(-4, 94, 56, 17, 8), ORANGE, line("M5 100H22", ORANGE.light, 3), depth=5, width=4.5),
    ]
    return place(11, 8, sticker(glove, rim=2.5), rotate=-28, scale=0.92)


def _prize_box(paper, ribbon):
    loop = "M0 0C6 -22 28 -20 23 -6C20 0 8 1 0 0Z"
    band = flat(rect(34, 16, 12, 60), ribbon.base, 2.5)
    return [
        [place(40, 24, solid(loop, ribbon, depth=4, width=3), scale=(side, 1)) for side in (-1, 1)],
        solid(rect(13, 34, 54, 36, 6), paper, band, fill(rect(0, 36, 80, 7), INK, opacity=0.18), depth=6, width=3),
        solid(rect(8, 23, 64, 15, 5), paper, line("M14 28H27", paper.light, 2.5), band, depth=3, width=3),
        flat(ellipse(40, 21, 6, 5), ribbon.base, 3),
    ]


def outputs():
    for kind, paint in enumerate(STAR_PAINTS, 1):
        yield Picture(f"hd/star_{kind}.png", 90, 90, sticker(smiling_star(45, 47, 44, paint), rim=3))
        yield Picture(f"hd/star_{kind}_small.png", 16, 16, _spark(paint))
    yield Picture("hd/star_transp.png", 64, 64, _twinkle())
    yield Picture("hd/fire.png", 64, 64, _puff())
    yield Picture("hd/help_hand.png", 110, 120, _hand())
    yield Picture("hd/PrizeBoxColor.png", 80, 76, sticker(_prize_box(RED, YELLOW), rim=3))
    faded = sticker(_prize_box(STEEL, STEEL), rim=3).replace(INK, mix(INK, STEEL.shade, 0.6))
    yield Picture("hd/PrizeBoxGray.png", 80, 76, group(faded, opacity=0.85))
