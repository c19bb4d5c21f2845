"""A dusty track between red rocks."""

from kit import *
from pictures.landscapes.ground import *
from pictures.scenery import *

ROCK = Paint("#f5a98a", "#e58f7e", "#fbc5a4")
DUNE = Paint("#fbd79b", "#f2c181", "#ffe8bb")
TRACK = Paint("#f6d5ae", "#efc69c", "#fbe4c4")
CACTUS = Paint("#7fc79a", "#63b088", "#aadfb6")


def mesa(x, y, width, height, paint=ROCK):
    """A table mountain whose top is `width` wide."""
    half = width / 2
    side = [(half + 62, 0, 0), (half + 24, -height * 0.34), (half + 11, -height * 0.4), (half, -height)]
    outline = polygon([(-dx, *rest) for dx, *rest in side] + side[::-1], 12)
    strata = join(f"M{-width - 60} {-height * level:g}q{width} 10 {2 * width + 120} 0" for level in (0.3, 0.58, 0.82))
    flank = polygon([(half * 0.5, -height), (half * 0.62, -height * 0.4), (half * 0.9, 0), (300, 0), (300, -height)])
    details = fill(flank, paint.shade), line(strata, paint.light, 6, opacity=0.55)
    return place(x, y, fill(outline, paint.base), clip(outline, details))


def stone_arch(x, y, scale):
    west = [(-134, 0, 0), (-104, -30), (-100, -84), (-82, -92), (-72, -130)]
    east = [(20, -138), (66, -122), (80, -86), (96, -76), (104, -28), (136, 0, 0)]
    opening = [(56, 0, 0), (52, -52, 30), (20, -98, 30), (-40, -92, 30), (-60, -40, 30), (-52, 0, 0)]
    outline = polygon(west + east + opening, 12)
    strata = line("M-130-30q130 12 260 0M-130-66q130 12 260 0M-130-110q130 10 260 0", ROCK.light, 6, opacity=0.55)
    return place(x, y, modelled(outline, ROCK, strata, depth=16), scale=scale)


def saguaro(x, y, scale, paint=CACTUS):
    """A tall cactus in flower; a negative scale turns it round."""
    arms = "M0-44h-16q-14 0-14-14v-24M0-60h16q14 0 14-14v-24"
    return place(
        x,
        y,
        fill(ellipse(4, 0, 30, 4), INK, opacity=0.07),
        line(arms, paint.shade, 18),
        place(-1.5, -1.5, line(arms, paint.base, 13)),
        modelled(arch(0, 0, 28, 128), paint),
        line("M-6-8v-104M4-8v-104M-31-60v-22M29-76v-22", paint.light, 2, stroke_dasharray="7 7"),
        fill(star(5, -128, 10, 0.6, 6, 0.4), soft(PINK).base),
        fill(circle(5, -128, 3), SUNLIGHT),
        scale=(scale, abs(scale)),
    )


def prickly_pear(x, y, scale):
    pad = modelled(ellipse(0, -17, 13, 18), CACTUS, depth=4), line("M-4-24v2M4-19v2M-3-12v2", CACTUS.light, 2)
    bud = fill(circle(0, -37, 4.5), soft(RED).base)
    shoots = [place(side * 5, -24, pad, bud, rotate=side * 34 + 6, scale=0.72) for side in (-1, 1)]
    return place(x, y, shoots, pad, scale=scale)


def boulders(x, y, scale):
    heaps = "M-30 0q0-26 22-26q20 0 24 26Z", "M8 0q2-15 14-15t14 15Z"
    return place(x, y, [modelled(heap, soft(ROCK, 0.1), depth=5) for heap in heaps], scale=scale)


def cracks(share):
    outline = "M-16 0l10 1l6-3l12 2M-6 1l3 4" if share < 0.5 else "M-14 2l9-3l9 2l10-2M4 1l-2 4"
    return line(outline, ROCK.shade, 1.1, opacity=0.3)


def outputs():
    distant = Paint("#f3c6c0", "#ebb8bb", "#f9d8cb")
    yield backdrop(
        "hd/BG_4.png",
        sky("#9fdfe8", "#dff3dc", "#ffe9b8", "#ffd9a8", horizon=300),
        sun(960, 82, 42, "#ffdf70"),
        [cloud(*spot, "#fffaf0", "#fdeed6") for spot in ((250, 70, 0.7), (610, 110, -0.5), (1300, 56, 0.6))],
        bird(1090, 62, 0.9, ROCK.shade),
        bird(1130, 84, 0.6, ROCK.shade),
        [mesa(x, 290, width, height, distant) for x, width, height in ((220, 150, 92), (560, 90, 84), (860, 130, 70))],
        mesa(1260, 290, 170, 120, distant),
        hills([(0, 272), (330, 286), (720, 268), (1100, 284), (1422, 266)], soft(DUNE, 0.2)),
        mesa(60, 310, 170, 180),
        mesa(470, 312, 26, 96),
        mesa(392, 312, 70, 132),
        stone_arch(1046, 310, 1.08),
        [saguaro(x, 288, size, soft(CACTUS, 0.3)) for x, size in ((620, 0.36), (822, -0.3), (1046, 0.3))],
        hills([(0, 300), (240, 292), (560, 306), (860, 296), (1160, 302), (1422, 288)], DUNE),
        saguaro(236, 318, 1.05),
        saguaro(716, 318, -0.8),
        saguaro(1230, 316, 0.9),
        saguaro(1360, 320, -1.45),
        [prickly_pear(x, 320, size) for x, size in ((120, 1), (545, 0.85), (905, 0.8), (1290, 0.7))],
        [boulders(x, 321, size) for x, size in ((320, 0.8), (770, 0.6), (1140, 0.8))],
        [tuft(x, 320, 0.7, WOOD.base) for x in (50, 180, 410, 470, 640, 840, 990, 1070)],
        surface(TRACK, ruts(ROCK.base, 0.17), strewn(7, 20, cracks), grit(4, WHITE, 0.45)),
        strip(FAR - 2, 4, DUNE.shade, opacity=0.6),
        verge(DUNE.shade, 9),
        prickly_pear(34, 634, 1.4),
        boulders(1384, 634, 1.2),
    )
