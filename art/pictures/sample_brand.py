"""The logo and the photos of Sunny Meadow Nursery, the invented customer whose brand is our sample."""

from pathlib import Path

from kit import *

from . import scenery
from .animal_children import BEAR, CAT, PIG, RABBIT, child
from .cards.things import apple, duckling, whale
from .ui.more_games import paintbrush, palette

# Beside the assets, not among them: the stand-in content server serves these.
FOLDER = "../brands/14SUNNY"
WIDTH, HEIGHT = 800, 560
SAND = Paint("#ffe3a1", "#f2c777", "#fff2cf")


def _sun():
    """About 100 across."""
    rays = solid(star(0, 0, 52, inner=0.68, tips=10, rounding=0.14), ORANGE, depth=3, width=3.4)
    return rays + solid(circle(0, 0, 30), YELLOW, depth=5, width=3.4) + face(0, -2, 46)


def _logo():
    disc = circle(60, 60, 54)
    meadow = [
        fill(disc, SKY.light),
        place(60, 53, _sun(), scale=0.84),
        flat("M40 100Q80 72 124 84V124H40Z", FOREST.base, 3),
        flat("M-4 84Q44 74 100 112V124H-4Z", GREEN.base, 3),
        scenery.flower(36, 110, 0.72),
        scenery.flower(58, 118, 0.66, PINK.light),
    ]
    return [line(disc, WHITE, 10), clip(disc, meadow), line(disc, INK, 3.5)]


def _grounded(x, y, reach, *children, scale=1):
    """Stands the children on their shadow at (x, y)."""
    return place(x, y, fill(ellipse(4, 0, reach, reach * 0.15), INK, opacity=0.13), children, scale=scale)


def _seated(x, y, species, shirt, scale=1, **pose):
    return _grounded(x, y, 84, place(0, -146, child(species, shirt, **pose)), scale=scale)


def _standing(x, y, species, shirt, scale=1, **pose):
    return _grounded(x, y, 66, place(0, -170, child(species, shirt, standing=True, **pose)), scale=scale)


def _garden(*props):
    spots = ((22, 400), (58, 372), (18, 456), (748, 372), (782, 420))
    flowers = [scenery.flower(x, y, 1.2, petal) for (x, y), petal in zip(spots, scenery.PETALS)]
    return [
        scenery.sky("#8fd6ff", "#e3f6ff", horizon=280),
        scenery.hills([(-20, 240), (180, 200), (480, 250), (820, 190)], scenery.soft(scenery.GRASS)),
        scenery.hills([(-20, 290), (400, 276), (820, 292)], scenery.GRASS),
        props,
        flowers,
    ]


def _blanket():
    cloth = polygon([(130, 372), (670, 372), (770, 536), (30, 536)], 18)
    along = [f"M{130 + 60 * i} 372h30L{71 + 82.2 * i:g} 536h-41Z" for i in range(10)]
    across = [rect(0, y, WIDTH, height) for y, height in ((386, 14), (416, 17), (452, 20), (494, 23))]
    checks = [fill("".join(stripes), RED.base, opacity=0.38) for stripes in (along, across)]
    return [fill(cloth, WHITE), clip(cloth, checks), line(cloth, INK, 5)]


def _melon():
    return [
        flat("M-46 0A46 44 0 0 0 46 0Z", GREEN.shade),
        line("M-35 2A35 32 0 0 0 35 2Z", CREAM.base, 3, fill=RED.base),
        line("M-46 0H46", INK, FINE),
        [fill(ellipse(*polar(0, 1, 20, angle), 2.4, 3.6), INK) for angle in (120, 160, 200, 240)],
    ]


def _beaker(paint):
    return solid(polygon([(-21, -48), (21, -48), (16, 0), (-16, 0)], 5), paint, shine("M-11 -38L-9 -14", 4), width=FINE)


def _cake():
    icing = fill("M-60 -70H60V-36" + "q-10 18 -20 0" * 6 + "Z", PINK.base)
    return [
        flat(ellipse(0, 0, 74, 15), WHITE),
        solid(rect(-54, -60, 108, 62, 14), SAND, line("M-54 -14H54", RED.base, 6), icing, depth=6, width=FINE),
        [flat(circle(x, -65, 9), RED.base, 3.4) for x in (-30, 0, 30)],
    ]


def _picnic():
    snack = place(94, 28, apple(), scale=0.56, rotate=10)
    lap = ((-54, 86), (54, 86))
    return [
        _garden(
            scenery.sun(700, 78),
            scenery.cloud(300, 70),
            scenery.cloud(520, 128, -0.7),
            scenery.house(736, 284, 0.95),
            scenery.tree(70, 330, 2.4, fruit=RED.light),
        ),
        _blanket(),
        _seated(400, 416, RABBIT, TEAL, paws=((-76, 40), (76, 40))),
        _seated(206, 462, BEAR, BLUE, 1.08, paws=lap, grips=lap, held=place(0, 72, _melon(), scale=1.08), tilt=7),
        _seated(596, 462, PIG, YELLOW, 1.08, paws=((-66, 88), (84, 62)), held=snack, tilt=-7),
        place(400, 500, _cake()),
        place(296, 520, _beaker(SKY), scale=0.85),
        place(506, 520, _beaker(GREEN), scale=0.85),
    ]


def _pinned(x, y, tilt, drawing):
    sheet = [fill(rect(-46, -34, 96, 76, 3), CREAM.shade), fill(rect(-48, -38, 96, 76, 3), WHITE)]
    pin = fill(circle(0, -35, 5), RED.base)
    return place(x, y, sheet, place(0, 4, drawing, scale=0.58, opacity=0.7), pin, rotate=tilt)


def _playroom():
    boards = "".join(f"M0 {y}H{WIDTH}" for y in (432, 470, 514))
    return [
        fill(rect(0, 0, WIDTH, HEIGHT), "#fff1d4"),
        fill(rect(0, 300, WIDTH, 100), TEAL.light),
        line(f"M0 300H{WIDTH}M0 394H{WIDTH}", WHITE, 12),
        fill(rect(0, 400, WIDTH, 160), BROWN.light),
        line(boards, scenery.WOOD.base, 2, opacity=0.5),
        place(690, 170, scenery.window(0, 0, 44, 44), scale=3.6),
        _pinned(80, 140, -6, whale()),
        _pinned(200, 122, 5, duckling()),
        [scenery.bunting(x, x + 400, 8, 26, [scenery.soft(paint) for paint in RAINBOW[:7]], 32) for x in (0, 400)],
    ]


def _easel():
    legs = "M-84 0L-20 -370M84 0L20 -370"
    painting = [
        scenery.rainbow(-6, -166, 88, band=9, opacity=1),
        place(74, -286, _sun(), scale=0.52),
        line("M-96 -160q24 -12 48 0t48 0t48 0t48 0", GREEN.base, 18),
    ]
    return [
        line(legs, INK, 24) + line(legs, BROWN.base, 14),
        flat(rect(-116, -326, 232, 190, 6), WHITE, 5),
        painting,
        solid(rect(-128, -140, 256, 20, 8), BROWN, depth=6, width=5),
        solid(rect(-34, -340, 68, 22, 8), BROWN, depth=6, width=5),
    ]


def _paint_pot(x, y, paint):
    spill = flat("M-22 -50H22V-40Q14 -34 10 -38Q8 -20 0 -26Q-4 -40 -10 -37Q-18 -32 -22 -40Z", paint.base, 3)
    return _grounded(x, y, 28, _beaker(STEEL), spill)


def _painting():
    brush = place(98, 24, paintbrush(VIOLET), rotate=30, scale=0.85)
    colours = place(74, 82, palette(), scale=(-0.42, 0.42), rotate=-10)
    return [
        _playroom(),
        _grounded(410, 476, 120, _easel()),
        _standing(160, 500, CAT, VIOLET, 1.15, paws=((-64, 100), (86, 44)), held=brush, grips=[(86, 44)], tilt=8),
        _standing(640, 510, RABBIT, RED, 1.1, paws=((-84, 40), (60, 106)), held=colours, grips=[(60, 106)], tilt=-8),
        [_paint_pot(x, y, paint) for x, y, paint in ((290, 544, RED), (372, 534, YELLOW), (450, 546, BLUE))],
    ]


def _sandcastle():
    def tower(x, half, height):
        top, notch = -height, half / 3
        gap = [(-notch * 1.9, top), (-notch * 1.8, top + 13), (-notch * 0.7, top + 13), (-notch * 0.6, top)]
        left = [(-half - 7, 0), (-half, top), *gap]
        outline = polygon(left + [(-px, py) for px, py in reversed(left)], 3)
        return place(x, 0, solid(outline, SAND, fill(scenery.arch(0, top + 50, 13, 22), BROWN.base), width=FINE))

    return [
        line("M0 -130V-186", INK, FINE),
        flat(polygon([(0, -186), (42, -172), (0, -157)], 3), RED.base),
        tower(0, 40, 138),
        [tower(x, 27, 88) for x in (-64, 64)],
        flat(scenery.arch(0, 0, 34, 48), BROWN.shade),
    ]


def _spade():
    return [
        line("M0 40V-30", INK, 17) + line("M0 40V-30", RED.base, 9),
        solid("M-21 -28V-56Q-18 -78 0 -82Q18 -78 21 -56V-28Z", RED, shine("M-11 -40V-58", 4), depth=6, width=FINE),
    ]


def _bucket():
    return [
        line("M-32 -58C-34 -104 34 -104 32 -58", INK, 5),
        solid(polygon([(-33, -58), (33, -58), (26, 0), (-26, 0)], 7), BLUE, fill(star(0, -26, 15), WHITE), width=FINE),
        flat(rect(-38, -65, 76, 12, 6), BLUE.light),
    ]


def _sandpit():
    spade = place(-88, 48, _spade(), rotate=-24)
    grains = [fill(circle(x, y, 2 + size), SAND.shade) for x, y, size in scenery.scatter(2, 44, 70, 384, 730, 490)]
    return [
        _garden(
            scenery.sun(96, 80),
            scenery.cloud(330, 90, 0.9),
            scenery.cloud(560, 56, -0.6),
            scenery.fence(6, WIDTH, 300, 62),
            scenery.tree(740, 322, 2.2),
            scenery.bush(60, 322, 1.6, blossom=WHITE),
        ),
        solid(polygon([(104, 348), (696, 348), (776, 510), (24, 510)], 14), ORANGE, width=5),
        flat(polygon([(120, 368), (680, 368), (744, 510), (56, 510)], 10), SAND.light),
        grains,
        _seated(206, 448, PIG, GREEN, 1.08, paws=((-82, 62), (74, 84)), held=spade, grips=[(-82, 62)], tilt=6),
        _seated(594, 448, BEAR, RED, 1.08, paws=((-76, 80), (80, 36)), tilt=-7),
        _grounded(400, 470, 112, _sandcastle()),
        _grounded(690, 490, 36, _bucket(), scale=0.85),
        place(112, 464, duckling(), scale=0.62),
        solid(rect(18, 498, 764, 42, 12), ORANGE, line("M40 510H200", ORANGE.light, 5), width=5),
    ]


def _print_border():
    """The game shows a photo as it is, and without an edge these would melt into its own landscapes."""
    edge = rect(0, 0, WIDTH, HEIGHT)
    return line(edge, WHITE, 40, stroke_linejoin="miter") + line(edge, STEEL.shade, 6)


def outputs():
    yield Copy(f"{FOLDER}/brand.json", Path(__file__).parents[2] / "tools/sample-brand.json")
    yield Picture(f"{FOLDER}/logo.png", 120, 120, _logo())
    for name, scene in (("picnic", _picnic), ("painting", _painting), ("sandpit", _sandpit)):
        yield Picture(f"{FOLDER}/{name}.jpg", WIDTH, HEIGHT, [scene(), _print_border()])
