"""Level 3: a stone causeway, the right part of which sinks and rises.

The road is drawn whole, as it stands on the widest screen, and its two blocks are cut from it.
"""

import random

from kit import *

from . import scenery
from .scenery import GRASS, HEIGHT, LEAF, PINE, ROAD, WIDTH, scatter, soft

# The blocks meet along a seam that slants from the road's far edge to its near one.
FAR, NEAR = 290, 570
SEAM_FAR, SEAM_NEAR = 760, 1009
DEPTH, RUN = NEAR - FAR, SEAM_NEAR - SEAM_FAR

KERB = CREAM
STONE = Paint("#f0d3ac", "#dab488", "#f8e5c8")
EARTH = Paint("#c29571", "#a97c60", "#d6ae88")


def slanted(*children):
    """Lays the children on the road: x runs along it from the seam, y across it from its far edge."""
    return group(children, transform=f"matrix(1 0 {RUN / DEPTH:g} 1 {SEAM_FAR} {FAR})")


def upright(*children):
    """Stands the children in the seam: x runs along it towards the near edge, y down from the road."""
    return group(children, transform=f"matrix(1 {DEPTH / RUN:g} 0 1 {SEAM_FAR} {FAR})")


def masonry(left, top, width, courses, length, paint):
    """Courses of stones, each `length` long, every other course set off by half a stone."""
    chance = random.Random(length).random
    stones = [
        fill(rect(x + 2, top + 36 * row + 2, length - 4, 32, 7), mix(paint.base, paint.light, chance()))
        for row in range(courses)
        for x in range(left - row % 2 * length // 2, left + width, length)
    ]
    return clip(rect(left, top, width, 36 * courses), fill(rect(left, top, width, 36 * courses), paint.shade), stones)


def surface():
    grit = [fill(ellipse(x, y, 3 + 4 * size, 1.8), ROAD.shade) for x, y, size in scatter(3, 70, -990, 34, 660, 250)]
    kerbs = [
        fill(rect(x, y, 60, height), soft(RED).base if x % 120 else KERB.base)
        for x in range(-1020, 720, 60)
        for y, height in ((0, 13), (DEPTH - 16, 16))
    ]
    return slanted(
        fill(rect(-1020, 0, 1740, DEPTH + 1), ROAD.base),
        grit,
        fill(rect(-1020, 13, 1740, 5), ROAD.shade),
        kerbs,
        [fill(rect(x, 128, 76, 9, 4), WHITE, opacity=0.8) for x in range(-1024, 720, 152) if abs(x + 38) > 50],
    )


def facing():
    """The wall below the road's near edge."""
    wall = masonry(SEAM_NEAR - 1092, NEAR + 8, 1520, 6, 84, STONE)
    return join(wall, scenery.strip(NEAR, 9, KERB.shade), scenery.strip(NEAR + 9, 4, INK, opacity=0.1))


def warning_band(x, width, height):
    """Yellow and dark bars down a strip."""
    bars = [fill(rect(x, y, width, 20), TYRE.light) for y in range(10, height, 40)]
    return join(fill(rect(x, 0, width, height), YELLOW.base), bars)


def fixed_block():
    outline = polygon([(-1, FAR), (SEAM_FAR, FAR), (SEAM_NEAR, NEAR), (SEAM_NEAR, HEIGHT), (-1, HEIGHT)])
    joint = line(f"M{SEAM_FAR} {FAR}L{SEAM_NEAR} {NEAR}V{HEIGHT}", TYRE.light, 5)
    return clip(outline, surface(), slanted(warning_band(-22, 22, DEPTH)), facing(), joint)


def moving_block():
    shaded = Paint(*(mix(tone, NIGHT.base, 0.24) for tone in STONE))
    lip = place(0, 16, warning_band(0, 16, RUN), rotate=-90)
    side = upright(masonry(0, 16, RUN, 13, 62, shaded), lip)
    top = polygon([(SEAM_FAR, FAR), (WIDTH + 8, FAR), (WIDTH + 8, NEAR + 1), (SEAM_NEAR, NEAR + 1)])
    return join(
        fill(rect(SEAM_FAR, FAR, 670, 479), shaded.shade),
        side,
        clip(top, surface(), slanted(fill(rect(0, 0, 12, DEPTH), STEEL.base))),
        clip(rect(SEAM_NEAR, NEAR, 421, 200), facing()),
    )


def pit_shadow():
    """What the fixed block casts on the sunken one."""
    band = gradient(rect(0, 0, 200, DEPTH), (0, INK, 0.55), (0.55, INK, 0.36), (1, INK, 0), end=(1, 0))
    return slanted(band)


def mole(x, y):
    """Looks out of its burrow when the road sinks."""
    fur = soft(NIGHT, 0.3)
    burrow = ellipse(0, 0, 33, 27)
    animal = [
        fill(ellipse(0, 12, 23, 29), fur.base),
        fill(ellipse(0, 9, 12, 9), fur.light),
        [fill(circle(side * 9, -3, 2.8), INK) for side in (-1, 1)],
        fill(ellipse(0, 4, 5.5, 4), PINK.base),
        smile(0, 11, 10, 1.8),
    ]
    paws = [fill(ellipse(side * 17, 23, 7.5, 5.5), PINK.light) for side in (-1, 1)]
    return place(x, y, line(burrow, EARTH.light, 8, fill=mix(EARTH.shade, INK, 0.55)), clip(burrow, animal), paws)


def worm(x, y):
    body = line("M-30 6q8-16 17-3t17 0t17-9", soft(PINK).base, 10)
    return place(x, y, body, fill(circle(22, -7, 1.5), INK))


def earth_wall():
    def stratum(y, colour):
        return fill(scenery.skyline([(x, y + (7 if x % 316 else -7)) for x in range(0, WIDTH + 1, 158)]), colour)

    pebbles = [
        fill(ellipse(x, y, 5 + 7 * size, 4 + 3 * size), EARTH.light if size < 0.6 else STONE.base)
        for x, y, size in scatter(5, 44, 0, FAR + 34, WIDTH, FAR + 130)
    ]
    roots = [
        place(x, FAR + 6, line("M0 0q-6 16 2 26t-2 18M-1 16q-9 2-12 12", EARTH.light, 2.5), scale=0.7 + size * 0.5)
        for x, _, size in scatter(8, 14, 0, 0, WIDTH, 0)
    ]
    turf = f"M0 {FAR - 1}v9" + "q12 14 24 0" * 60 + "v-9Z"
    return join(
        scenery.strip(FAR, HEIGHT - FAR, EARTH.base),
        stratum(FAR + 58, mix(EARTH.base, EARTH.shade, 0.5)),
        stratum(FAR + 104, EARTH.shade),
        pebbles,
        roots,
        mole(900, FAR + 52),
        worm(1150, FAR + 40),
        gradient(rect(SEAM_FAR, FAR, 130, 130), (0, INK, 0.5), (1, INK, 0), end=(1, 0)),
        place(0, 4, fill(turf, INK, opacity=0.14)),
        fill(turf, GRASS.shade),
    )


def heavens():
    return join(
        scenery.sky("#8fd6ff", "#c4eaff", "#eef9ff", horizon=FAR - 30),
        scenery.cloud(1060, 84, 0.75),
        scenery.cloud(1330, 132, -0.55),
        scenery.bird(1176, 150),
        scenery.bird(1208, 132, 0.7),
    )


def countryside():
    distant = soft(PINE, 0.55)
    return join(
        scenery.cloud_bank(214, 3),
        scenery.hills([(0, 214), (200, 190), (520, 238), (850, 206), (1060, 226), (1290, 176), (WIDTH, 196)], distant),
        scenery.hills([(0, 244), (330, 264), (640, 248), (960, 268), (1240, 240), (WIDTH, 252)], GRASS),
        [scenery.poplar(x, 264, size, soft(LEAF)) for x, size in ((796, 0.46), (826, 0.56), (60, 0.5))],
        scenery.house(1226, 262, 0.66),
        scenery.tree(1150, 268, 0.66),
        scenery.tree(1352, 272, 0.8, fruit=soft(RED).base),
        scenery.fence(1090, WIDTH, FAR - 4, 20),
        [scenery.bush(x, FAR - 4, size, soft(LEAF, 0.15), WHITE) for x, size in ((736, 0.6), (1070, 0.75), (18, 0.7))],
        scenery.strip(FAR - 7, 8, GRASS.shade),
    )


def verge():
    crest = [(x, 32 + (5 if x % 158 else -3)) for x in range(0, WIDTH + 1, 79)]
    return join(
        [scenery.tuft(x, 38, 1.1 + size * 0.6, LEAF.base) for x, _, size in scatter(1, 34, 0, 0, WIDTH, 0)],
        scenery.hills(crest, Paint(GRASS.shade, LEAF.shade, GRASS.base), bottom=60),
        [
            scenery.flower(x, y, 0.9, scenery.pick(scenery.PETALS, share))
            for x, y, share in scatter(2, 20, 0, 44, WIDTH, 58)
        ],
    )


def answer_frame():
    frame = rect(14, 14, 172, 172, 34)
    return join(
        fill(frame, WHITE, opacity=0.72),
        line(frame, WHITE, 25),
        line(frame, INK, 17),
        line(frame, YELLOW.base, 10),
        line(rect(37, 37, 126, 126, 18), ORANGE.shade, 6, stroke_dasharray="13 16.57"),
    )


def outputs():
    yield scenery.backdrop("hd/BG_9_1.png", heavens(), countryside(), earth_wall())
    yield Picture("hd/road1(2).png", 1010, 350, place(1, -FAR, fixed_block()))
    yield Picture("hd/road2(2).png", 670, 480, place(-SEAM_FAR, 1 - FAR, moving_block()))
    yield Picture("hd/roadShadow.png", 450, 280, place(-SEAM_FAR, -FAR, pit_shadow()))
    yield Picture("hd/square.png", 200, 200, answer_frame())
    yield Picture("hd/FG_01.png", WIDTH, 60, verge())
