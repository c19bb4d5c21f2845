"""The nine cards. Their frames are all alike, so that only counting tells which numeral belongs on one."""

from kit import *

from . import things

WIDTH, HEIGHT = 306, 480
RING = (153, 73)
MIDDLE = (153, 302)

FRAME = (
    "M50 104H58C76 104 86 92 86 73A67 67 0 0 1 220 73C220 92 230 104 248 104H256Q290 104 290 138V442"
    "Q290 472 260 472H46Q16 472 16 442V138Q16 104 50 104Z"
)
WOOD = Paint("#f2c48a", "#dda566", "#ffe6bd")


def _rows(counts, across, down):
    return [
        ((column - (count - 1) / 2) * across, (row - (len(counts) - 1) / 2) * down)
        for row, count in enumerate(counts)
        for column in range(count)
    ]


# For each quantity: the thing, its size, and its places about the middle of the card.
CARDS = (
    (things.teddy, 250, [(0, 0)]),
    (things.whale, 142, [(-24, -66), (30, 86)]),
    (things.owl, 112, _rows((1, 2), 126, 144)),
    (things.duckling, 100, _rows((2, 2), 122, 136)),
    (things.fish, 94, _rows((2, 1, 2), 134, 102)),
    (things.frog, 86, _rows((2, 2, 2), 120, 101)),
    (things.apple, 72, _rows((2, 3, 2), 84, 94)),
    (things.penguin, 76, _rows((3, 2, 3), 83, 100)),
    (things.ice_cream, 80, _rows((3, 3, 3), 81, 101)),
)


def card(quantity):
    """A whole card with its top left corner on the origin."""
    thing, size, places = CARDS[quantity - 1]
    return join(
        place(0, 3, fill(FRAME, INK), line(FRAME, INK, 8), opacity=0.18),
        solid(FRAME, WOOD, line("M27 131Q30 116 48 115H62", WOOD.light, 5), depth=6, width=5),
        line(rect(25, 144, 256, 316, 22), WOOD.shade, 3, fill="#fffdf6"),
        line(circle(*RING, 56), WOOD.shade, 3, fill=WHITE),
        line(circle(*RING, 49), STEEL.shade, 3, stroke_dasharray="6 9.39"),
        place(*MIDDLE, [place(x, y, thing(), scale=size / 100) for x, y in places]),
    )


def outputs():
    for quantity in range(1, len(CARDS) + 1):
        yield Picture(f"Cards/card_{quantity}.png", WIDTH, HEIGHT, card(quantity))
