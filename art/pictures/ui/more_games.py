"""Our three other games, as tiles and icons, and the strip that offers them.

A motif is drawn about the origin and fills a square of 200.
"""

from typing import Callable, NamedTuple

from kit import *

from ..animal_children import CAT, child, mirrored
from ..rewards import smiling_star
from . import marks
from .controls import button_pair

FOLDER = "hd/moreGames"


def palette():
    """A painter's palette with a smile."""
    board = (
        "M-4 -78C52 -82 92 -46 90 0C88 30 62 22 48 34C36 46 54 72 14 80C-46 88 -92 50 -92 0C-92 -44 -54 -74 -4 -78Z"
    )
    daub = "M-15 3C-18 -10 -6 -17 3 -15C14 -14 18 -4 15 4C12 17 -12 19 -15 3Z"
    daubs = [
        place(*polar(-2, 2, 60, angle), solid(daub, paint, shine("M-7 -4Q-6 -8 -2 -8", 3), depth=5, width=3.5))
        for angle, paint in zip(range(-122, 60, 40), (VIOLET, BLUE, GREEN, YELLOW, RED))
    ]
    return join(solid(board, CREAM, width=5), daubs, face(-2, 16, 70))


def paintbrush(paint):
    """About 130 long, with its tip up."""
    tuft = "M-9 -30C-22 -46 -6 -58 2 -74C14 -58 20 -42 9 -30Z"
    return join(
        solid("M-8 -16H8C10 10 7 40 5 54Q0 61 -5 54C-7 40 -10 10 -8 -16Z", RED, depth=6, width=FINE),
        solid(tuft, paint, depth=6, width=FINE),
        flat(rect(-10, -31, 20, 17, 3), STEEL.base),
    )


def paint_box():
    return palette() + place(66, 34, paintbrush(PINK), rotate=20)


def shape_friends():
    """A triangle who rides on a square and a circle."""
    roof = polygon([(0, -52), (54, 40), (-54, 40)], 16)
    return join(
        place(-47, 42, solid(rect(-42, -42, 84, 84, 14), RED, shine("M-30 -16V-29H-16", 5), width=5), face(0, 2, 62)),
        place(48, 41, solid(circle(0, 0, 45), BLUE, shine("M-32 -12Q-27 -28 -12 -33", 5), width=5), face(0, 2, 62)),
        place(-2, -44, solid(roof, YELLOW, shine("M-12 -14L-3 -30", 5), width=5), face(0, 12, 54), rotate=-3),
    )


def _note(x, y, paint, tilt):
    quaver = line("M8 0V-30Q12 -20 21 -18", paint.base, 5) + fill(ellipse(0, 1, 10.5, 8), paint.base)
    return place(x, y, silhouette(quaver, INK, 3), quaver, rotate=tilt)


def drummer():
    """A kitten with a drum."""
    lacing = line("M-58 108L-38 150L-18 114L0 154L18 114L38 150L58 108", WHITE, 5)
    hoop = line("M-60 144C-50 166 50 166 60 144", YELLOW.base, 14)
    drum = [
        solid("M-60 100V146C-60 170 60 170 60 146V100Z", RED, lacing, hoop),
        flat(ellipse(0, 100, 60, 17), CREAM.base, 5),
    ]
    stick = line("M76 54L100 8", INK, 14) + line("M76 54L100 8", BROWN.light, 6) + flat(circle(102, 4, 12), YELLOW.base)
    paws = ((-76, 54), (76, 54))
    instrument = place(0, -14, drum), mirrored(stick)
    kitten = child(CAT, BLUE, paws, held=instrument, grips=paws, standing=True, tilt=6)
    return join(place(0, -34, kitten, scale=0.73), _note(-78, 68, PINK, -14), _note(66, 70, VIOLET, 12))


class Game(NamedTuple):
    title: str
    paint: Paint
    motif: Callable


GAMES = (
    Game("Splodgero", VIOLET, paint_box),
    Game("Shapero", TEAL, shape_friends),
    Game("Drumbero", ORANGE._replace(light=YELLOW.light), drummer),
)


def _sunburst(x, y, paint):
    beams = [fill(polygon([(x, y), polar(x, y, 300, a), polar(x, y, 300, a + 15)]), WHITE) for a in range(0, 360, 30)]
    return fill(circle(x, y, 300), mix(paint.light, paint.base, 0.25)) + group(beams, opacity=0.3)


def _framed(outline, width, *contents):
    return join(line(outline, WHITE, width * 3), clip(outline, contents), line(outline, INK, width))


def tile(game):
    """250 by 300, with its top left corner on the origin."""
    outline = rect(9, 9, 232, 278, 34)
    title = (game.title, 125, 265, 34)
    return place(0, 5, line(outline, INK, 15), opacity=0.2) + _framed(
        outline,
        5,
        _sunburst(125, 118, game.paint),
        place(125, 118, game.motif(), scale=0.98),
        flat(rect(0, 222, 250, 80), game.paint.shade, 5),
        text(*title, INK, stroke=INK, stroke_width=8, stroke_linejoin="round"),
        text(*title, WHITE, stroke=WHITE, stroke_width=1.2),
    )


def _pressed(markup):
    dimmed = markup + fill(rect(9, 9, 232, 278, 34), INK, opacity=0.14)
    return place(125, 154, place(-125, -150, dimmed), scale=0.93)


def _icon(paint, motif):
    return _framed(rect(6, 6, 98, 98, 24), 3.5, _sunburst(55, 55, paint), place(55, 55, motif, scale=0.45))


def _rating():
    row = [flat(star(x, y, 26), YELLOW.base, 6) for x, y in ((-64, 62), (0, 74), (64, 62))]
    return [smiling_star(0, -18, 76), row]


def _strip():
    """It runs off the right of the screen; the Play button sits astride its left edge."""
    outline = rect(26, 5, 240, 120, 40)
    dots = [fill(circle(x, 65, 3), ORANGE.base) for x in (56, 66, 76)]
    return [line(outline, WHITE, 10), solid(outline, CREAM, dots, depth=7, width=FINE)]


def outputs():
    for number, game in enumerate(GAMES, 1):
        yield Picture(f"{FOLDER}/game{number}_0.png", 250, 300, tile(game))
        yield Picture(f"{FOLDER}/game{number}_1.png", 250, 300, _pressed(tile(game)))
        yield Picture(f"{FOLDER}/game{number}_icon.png", 110, 110, _icon(game.paint, game.motif()))
    yield Picture(f"{FOLDER}/rating.png", 110, 110, _icon(SKY, _rating()))
    yield Picture(f"{FOLDER}/substrate.png", 204, 130, _strip())
    yield from button_pair(f"{FOLDER}/Play_Orange", 48, 48, ORANGE, marks.PLAY, rim=1.5)
