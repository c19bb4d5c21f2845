"""A farmyard at sunset."""

from kit import *
from pictures.landscapes.ground import *
from pictures.scenery import *

YARD = Paint("#dcbcc6", "#cbabc2", "#eed0c8")
FIELD = Paint("#f7d08e", "#ebb87c", "#ffe4ab")
DUSK_GRASS = Paint("#a9c99c", "#8fb694", "#cfdca4")
DUSK_LEAF = Paint("#83b6a2", "#6da097", "#b2d1a8")
BARN = Paint("#ee8589", "#d66f80", "#f8aaa5")
SLATE = Paint("#9a88c4", "#8674b4", "#b7a8d8")
LAMPLIGHT = "#fff0ac"


def barn(x, y, scale):
    front = polygon([(-62, 0), (-62, -62), (-42, -100), (0, -120), (42, -100), (62, -62), (62, 0)])
    boards = line(join(f"M{dx} 0v-120" for dx in range(-50, 60, 12)), BARN.shade, 1.5, opacity=0.6)
    return place(
        x,
        y,
        modelled(rect(58, -112, 44, 116), soft(SLATE, 0.55), line("M58-84h44M58-56h44M58-28h44", SLATE.light, 2)),
        modelled("M55-110a25 26 0 0 1 50 0Z", SLATE, depth=4),
        fill(front, BARN.base),
        clip(front, boards),
        line("M-68-56L-44-101L0-122L44-101L68-56", SLATE.shade, 8),
        line(rect(-30, -52, 60, 51), CREAM.base, 4, fill=BARN.shade),
        line("M0-52V-1M-30-52L0-1L30-52M-30-1L0-52L30-1", CREAM.base, 3),
        halo(0, -82, 30, LAMPLIGHT),
        window(0, -82, 22, 22, LAMPLIGHT, CREAM.base),
        scale=scale,
    )


def haystack(x, y, scale):
    straws = line("M-14-12l2-9M2-26l1-9M12-10l-1-9M-8-34l2-6", FIELD.shade, 2)
    return place(x, y, modelled("M-32 0C-32-66 32-66 32 0Z", soft(YELLOW, 0.35), straws, depth=6), scale=scale)


def cow(x, y, scale):
    patch, hide = SLATE.shade, Paint(CREAM.light, CREAM.shade, WHITE)
    patches = fill(circle(2, -48, 13) + circle(28, -28, 11) + circle(-10, -20, 7), patch)
    return place(
        x,
        y,
        line("M-18-20V-3M-6-20V-3M16-20V-3M27-20V-3", hide.base, 7),
        line("M-18-1h0M-6-1h0M16-1h0M27-1h0", patch, 7),
        line("M33-42q10 4 8 22", hide.base, 2.5),
        modelled(rect(-26, -50, 61, 36, 15), hide, patches, depth=4),
        line("M-37-64l-3-8M-21-64l3-8", FIELD.base, 4),
        fill(ellipse(-45, -58, 7, 4) + ellipse(-13, -58, 7, 4), patch),
        fill(rect(-42, -67, 26, 32, 12), hide.base),
        fill(ellipse(-29, -39, 15, 9), PINK.light),
        fill(circle(-35, -54, 2) + circle(-23, -54, 2) + circle(-34, -39, 1.4) + circle(-24, -39, 1.4), patch),
        scale=scale,
    )


def sunflower(x, y, scale):
    leaves = fill("M0-14q4-16 18-13q-4 14-18 13ZM0-26q-4-16-18-13q4 14 18 13Z", DUSK_LEAF.shade)
    bloom = fill(star(0, -58, 19, 0.55, 11, 0.25), soft(YELLOW, 0.1).base), fill(circle(0, -58, 8), WOOD.shade)
    return place(x, y, line("M0 0V-50", DUSK_LEAF.shade, 3), leaves, bloom, scale=scale)


def moon_and_stars(x, y):
    spots = (spot for spot in scatter(2, 26, 0, 10, WIDTH, 90) if abs(spot[0] - x) > 45)
    stars = [sparkle(across, down, 3 + 5 * size, LAMPLIGHT) for across, down, size in spots]
    return join(stars, place(x, y, fill("M4-26A26 26 0 1 0 24 11A22 22 0 0 1 4-26Z", LAMPLIGHT)))


def outputs():
    furrows = line(join(f"M{711 + i * 46} 236L{711 + i * 84} 310" for i in range(-16, 17)), FIELD.shade, 5, opacity=0.5)
    clouds = (190, 112, 0.85), (470, 150, -0.5), (900, 128, 0.65), (1290, 130, -0.8)
    yield backdrop(
        "hd/BG_8.png",
        sky("#a59ce6", "#dcb0e0", "#ffc4bc", "#ffe6ae", horizon=250),
        moon_and_stars(1010, 62),
        halo(711, 220, 300, "#fff3c4"),
        sun(711, 204, 52, "#fff0a0"),
        [cloud(x, y, size, "#ffdfdc", "#fbc6cd") for x, y, size in clouds],
        hills([(0, 204), (260, 190), (711, 242), (1180, 186), (1422, 206)], Paint("#d3b0d8", "#c6a2d2", "#ecc6d4")),
        [poplar(x, 250, 0.42, soft(SLATE, 0.25), SLATE) for x in (510, 536, 562, 850, 876)],
        hills([(0, 246), (330, 234), (740, 256), (1140, 236), (1422, 248)], FIELD, furrows),
        [haystack(x, y, size) for x, y, size in ((600, 276, 0.5), (690, 284, 0.4), (190, 262, 0.5))],
        hills([(0, 280), (330, 276), (720, 296), (1040, 280), (1422, 284)], DUSK_GRASS),
        tree(60, 316, 1.5, DUSK_LEAF, BARN.light),
        poplar(296, 306, 1.05, DUSK_LEAF),
        house(384, 310, 1.05, soft(CREAM, 0.15, BARN.light), SLATE, LAMPLIGHT),
        barn(1000, 312, 1.1),
        haystack(892, 314, 0.85),
        tree(1230, 312, 1.1, DUSK_LEAF, BARN.light),
        tree(1365, 316, 1.5, DUSK_LEAF),
        cow(812, 318, 0.8),
        [fence(left, right, 322, 22, CREAM.base) for left, right in ((0, 320), (470, 640), (1130, WIDTH))],
        [sunflower(x, 324, size) for x, size in ((165, 1), (205, 0.8), (500, 0.85), (536, 0.7), (1160, 0.9))],
        surface(YARD, glow(ellipse(711, FAR, 520, 190), (0, LAMPLIGHT, 0.5), (1, LAMPLIGHT, 0)), grit(6, WHITE)),
        ruts(SLATE.base, 0.11),
        strip(FAR - 3, 5, DUSK_GRASS.shade),
        verge(DUSK_GRASS.shade, 7),
        [tuft(x, y, 0.9, DUSK_LEAF.shade) for x, y, _ in scatter(1, 24, 0, 638, WIDTH, 644)],
        sunflower(26, 640, 1.25),
        sunflower(1396, 644, 1.15),
    )
