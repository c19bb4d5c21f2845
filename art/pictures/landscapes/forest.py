"""A lane through an autumn wood."""

from kit import *
from pictures.landscapes.ground import *
from pictures.scenery import *

GOLD = Paint("#ffd672", "#f7bf5a", "#ffe9a8")
AMBER = Paint("#ffb572", "#f59d5e", "#ffd3a0")
RUSSET = Paint("#f79a86", "#e88278", "#fcc0a9")
MOSS = Paint("#cfdc8e", "#b7cc7c", "#e4eaac")
LANE = Paint("#e2cdb8", "#d7bea6", "#ecdcc9")
AUTUMN = (GOLD, AMBER, RUSSET)
AIR = "#fff1d6"


def leaf(paint):
    return fill("M-10 0Q-2-10 11 0Q-2 10-10 0Z", paint.base) + line("M-14 0H5", paint.shade, 1.3)


def fallen_leaf(share):
    return place(0, 0, place(0, 0, leaf(pick(AUTUMN, share)), rotate=share * 2000), scale=(0.75, 0.4), opacity=0.7)


def toadstool(x, y, scale):
    spots = fill(circle(-10, -27, 3.4) + circle(2, -34, 3) + circle(11, -25, 2.8), WHITE)
    cap = modelled("M-22-18C-22-46 22-46 22-18Q0-13-22-18Z", soft(RED, 0.15), spots, depth=4)
    return place(x, y, modelled(polygon([(-8, 0), (-5, -20), (5, -20), (8, 0)], 3), CREAM, depth=3), cap, scale=scale)


def fox(x, y, scale):
    coat, dark = soft(ORANGE, 0.1), soft(BROWN, 0.1).shade
    tail = "M8-2C44 4 56-24 44-50C34-34 14-34 8-2Z"
    head = "M-23-50L-21-82L-7-69H7L21-82L23-50Q12-36 0-33Q-12-36-23-50Z"
    cheeks = fill("M-24-53Q-6-54 0-38Q6-54 24-53V-30H-24Z", WHITE), fill("M-18-75l6 6l-7 4ZM18-75l-6 6l7 4Z", dark)
    return place(
        x,
        y,
        fill(tail, coat.shade),
        clip(tail, fill(circle(48, -48, 17), WHITE)),
        fill("M-18 0Q-20-34 0-48Q20-34 18 0Z", coat.base),
        fill("M-10-38H10Q8-18 0-12Q-8-18-10-38Z", CREAM.shade),
        line("M-7-6v5M7-6v5", dark, 6),
        fill(head, coat.base),
        clip(head, cheeks),
        fill(circle(-9, -55, 2.2) + circle(9, -55, 2.2) + ellipse(0, -37, 3.6, 2.8), NIGHT.light),
        scale=scale,
    )


def birch(x, y, scale):
    crown = circle(0, -150, 34) + circle(-24, -118, 27) + circle(24, -116, 28) + circle(0, -104, 26)
    trunk = fill("M-6 0L-3-84L-17-104L-14-107L-2-94V-128H2L3-102L14-114L17-111L4-92L6 0Z", CREAM.base)
    marks = line("M-5-14h5M1-30h3M-4-46h4M0-64h3", WOOD.shade, 2)
    return place(x, y, modelled(crown, GOLD, line("M-22-156q4-15 18-18", GOLD.light, 4.5)), trunk, marks, scale=scale)


def old_oak(paint):
    """The tree that frames the left edge."""
    trunk = "M-10 326V60H72Q70 100 78 116Q112 96 128 50L146 56Q130 124 76 160Q68 290 108 326Z"
    hollow = fill(ellipse(42, 214, 14, 20), WOOD.shade)
    bark = line("M18 150v46M52 256v40M20 262v26", WOOD.shade, 3, opacity=0.6), hollow
    behind = circle(120, 44, 52) + circle(190, 14, 50) + circle(30, 70, 56) + circle(256, -14, 46)
    before = circle(10, 20, 64) + circle(96, 0, 58) + circle(172, -22, 50)
    return join(modelled(trunk, WOOD, bark), fill(behind, paint.shade), fill(before, paint.base))


def woods(seed, y, scale, haze):
    """A row of trees that fade by `haze` into the air."""
    kinds = tree, poplar, tree
    leaves = [soft(paint, haze, AIR) for paint in AUTUMN]
    return join(
        kinds[i % 3](x, foot, scale * (0.8 + 0.4 * share), leaves[i * 5 // 4 % 3], wood=soft(WOOD, haze, AIR))
        for i, (x, foot, share) in enumerate(scatter(seed, round(19 / scale), 0, y - 6, WIDTH, y + 6))
    )


def outputs():
    beams = [polygon([(x, 0), (x + 60, 0), (x + 290, FAR), (x + 170, FAR)]) for x in (330, 520, 760)]
    yield backdrop(
        "hd/BG_7.png",
        sky("#bfe6ec", "#eef3dc", "#ffedc6", horizon=240),
        cloud(520, 70, 0.7, "#fffdf6", "#f3f0de"),
        cloud(930, 84, -0.85, "#fffdf6", "#f3f0de"),
        hills([(0, 196), (300, 176), (700, 214), (1100, 170), (1422, 196)], soft(AMBER, 0.68, AIR)),
        woods(1, 262, 0.62, 0.55),
        hills([(0, 256), (400, 262), (720, 254), (1422, 264)], soft(MOSS, 0.45, AIR)),
        woods(4, 288, 0.85, 0.28),
        hills([(0, 280), (300, 290), (700, 284), (1050, 292), (1422, 280)], MOSS),
        gradient(join(beams), (0, WHITE, 0), (0.5, WHITE, 0.25), (1, WHITE, 0)),
        fir(190, 312, 1.25, soft(PINE, 0.15)),
        tree(320, 316, 1.35, RUSSET),
        birch(470, 314, 0.85),
        fir(880, 310, 0.95, soft(PINE, 0.15)),
        birch(1010, 314, 1.1),
        tree(1130, 316, 1.5, AMBER),
        fir(1262, 312, 1.3, soft(PINE, 0.15)),
        [bush(x, 320, 0.85, paint, RED.base) for x, paint in ((250, GOLD), (620, AMBER), (1200, RUSSET))],
        fox(812, 320, 0.85),
        [toadstool(x, 322, size) for x, size in ((140, 0.9), (395, 0.85), (424, 0.55), (935, 0.9), (964, 0.6))],
        surface(LANE, ruts(WHITE, 0.16), grit(2, WOOD.shade, 0.18), strewn(5, 34, fallen_leaf)),
        strip(FAR - 3, 5, MOSS.shade),
        old_oak(AMBER),
        place(WIDTH, 0, old_oak(RUSSET), scale=(-1, 1)),
        [place(x, y, leaf(pick(AUTUMN, s)), rotate=s * 900) for x, y, s in scatter(3, 14, 200, 20, 1240, 170)],
        verge(MOSS.shade, 3),
        [place(x, y, leaf(pick(AUTUMN, s)), rotate=s * 900) for x, y, s in scatter(8, 30, 0, 630, WIDTH, 638)],
        toadstool(36, 628, 1.3),
        toadstool(1390, 630, 1.1),
    )
