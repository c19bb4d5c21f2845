"""The grown-up check and the pause panel."""

from kit import *

from . import marks
from .controls import button_pair, key_pair, panel, twinkles


def _padlock(x, y):
    shackle = "M-9 -4V-11A9 9 0 0 1 9 -11V-4"
    return place(
        x,
        y,
        line(shackle, STEEL.base, 5),
        solid(rect(-17, -6, 34, 27, 7), YELLOW, depth=4, width=2),
        fill(circle(0, 4, 3.6), INK),
        line("M0 5V12", INK, 3.4),
    )


def _check_panel():
    stars = twinkles((52, 206, 13), (90, 250, 8), (44, 318, 9), (524, 214, 9), (556, 262, 13), (566, 346, 7))
    return panel(600, 400, stars, _padlock(300, 40), radius=36, band=166)


def _pause_panel():
    """The screen's top edge cuts it at y = 180, where the bunting hangs."""
    pennant = polygon([(-17, 0), (17, 0), (0, 34, 6)])
    bunting = [
        place(40 + 40 * index, 178, flat(pennant, RAINBOW[index % 8].base, 3), rotate=(-5, 5)[index % 2])
        for index in range(13)
    ]
    sockets = [fill(circle(x, 270, 53), NIGHT.shade) for x in (100, 280, 460)]
    stars = twinkles((190, 256, 11), (198, 312, 7), (370, 296, 11), (362, 244, 7))
    return panel(560, 360, sockets, stars, bunting, radius=64)


def outputs():
    yield Picture("hd/000.png", 560, 360, _pause_panel())
    yield Picture("hd/substrate/substrate.png", 600, 400, _check_panel())
    yield Picture("hd/substrate/line.png", 110, 76, line("M8 71H102", YELLOW.base, 6))
    yield from key_pair("hd/substrate/0", 76, 80)
    for state, picture in enumerate(button_pair("Exit", 64, 64, RED, marks.CROSS, rim=2.5), 1):
        yield picture.renamed(f"hd/substrate/Exit_0{state}.png")
