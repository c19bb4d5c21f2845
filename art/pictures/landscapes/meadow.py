"""A village among spring hills."""

from kit import *
from pictures.landscapes.ground import *
from pictures.scenery import *

DISTANT = Paint("#bfe6d6", "#b0dfcc", "#d3efe2")
PASTURE = soft(GRASS, 0.25)
BLOSSOM = Paint("#ffc9df", "#f7aecd", "#ffe6f0")


def windmill(x, y, scale):
    sail = line(rect(1, -70, 18, 52, 2), WOOD.light, 2, fill=WHITE), line("M1-57h18M1-44h18M1-31h18", WOOD.light, 1.5)
    sails = [place(0, -86, sail, line("M0 0V-72", WOOD.base, 3.5), rotate=a) for a in range(28, 360, 90)]
    return place(
        x,
        y,
        modelled(polygon([(-31, 4), (-19, -80), (19, -80), (31, 4)], 3), CREAM, depth=16),
        fill("M-24-78Q-22-106 0-110Q22-106 24-78Z", soft(RED).base),
        fill(arch(-2, 4, 18, 30), soft(RED).shade),
        sails,
        fill(circle(0, -86, 5.5), WOOD.shade),
        scale=scale,
    )


def sheep(x, y, scale):
    """Faces left, unless the scale is negative."""
    skin = soft(TYRE, 0.4).base
    fleece = join(circle(14 * dx, -21 + 8 * dy, 9) for dx, dy in (polar(0, 0, 1, a) for a in range(0, 360, 45)))
    return place(
        x,
        y,
        line("M-9-8V0M9-8V0", skin, 3.5),
        fill(fleece + circle(0, -21, 12), WHITE),
        fill(ellipse(-22, -25, 7, 8.5) + ellipse(-14, -28, 5, 2.6) + ellipse(-30, -28, 5, 2.6), skin),
        fill(circle(-22, -34, 5) + circle(-25, -25, 1.3) + circle(-19.5, -25, 1.3), WHITE),
        scale=(scale, abs(scale)),
    )


def country():
    furrows = line(join(f"M{x} 215q-60 30-110 100" for x in range(190, 480, 36)), PASTURE.light, 9, opacity=0.7)
    daisies = [fill(circle(x, y, 2), pick(PETALS, share)) for x, y, share in scatter(5, 90, 0, 280, WIDTH, 318)]
    return join(
        hills([(0, 190), (250, 214), (520, 186), (800, 236), (1250, 170), (1422, 184)], DISTANT),
        [poplar(x, y, 0.26, soft(PINE, 0.45)) for x, y in ((420, 205), (440, 201), (460, 198))],
        hills([(0, 250), (270, 222), (680, 268), (1060, 212), (1422, 252)], PASTURE, furrows),
        line("M1058 224q-60 14-20 28t-70 30", CREAM.base, 8, opacity=0.8),
        windmill(1060, 226, 0.72),
        [tree(x, y, size, soft(LEAF, 0.2)) for x, y, size in ((1150, 236, 0.4), (1185, 246, 0.5), (130, 244, 0.45))],
        house(640, 280, 0.5, roof=soft(SKY)),
        hills([(0, 272), (160, 286), (420, 268), (820, 290), (1240, 270), (1422, 280)], GRASS, daisies),
    )


def village():
    return join(
        poplar(520, 300, 0.8),
        house(578, 308, 0.85),
        tree(790, 304, 0.62, fruit=RED.light),
        house(716, 310, 0.72, roof=soft(VIOLET)),
        house(862, 310, 0.8, wall=soft(YELLOW, 0.6), roof=soft(TEAL, 0.2)),
        bush(650, 313, 0.6, blossom=WHITE),
        tree(70, 316, 1.5, fruit=RED.light),
        tree(318, 312, 1.05, BLOSSOM, WHITE),
        poplar(200, 310, 0.9, PINE),
        bush(135, 318, 0.9, blossom=SUNLIGHT),
        sheep(405, 296, 0.7),
        sheep(458, 308, -0.8),
        sheep(1010, 304, 0.8),
        poplar(1112, 312, 0.75),
        tree(1250, 314, 1.15, BLOSSOM, WHITE),
        tree(1365, 316, 1.55),
        bush(1180, 318, 0.85, blossom=PINK.light),
        fence(520, 930, 320, 18),
    )


def outputs():
    yield backdrop(
        "hd/BG_2.png",
        sky("#8fd6ff", "#bce7ff", "#effaff", horizon=260),
        rainbow(720, 330, 250, opacity=0.55),
        sun(1000, 70, 36),
        cloud_bank(226, 3),
        cloud(150, 90, 0.9),
        cloud(440, 60, -0.55),
        cloud(1270, 96, -0.95),
        bird(1130, 70),
        bird(1166, 50, 0.7),
        country(),
        village(),
        surface(ROAD, grit(1, WHITE, 0.25), dashes(462)),
        kerb(FAR - 6, 8, CREAM),
        kerb(NEAR - 6, 12, CREAM),
        verge(GRASS.shade, 2),
        [flower(x, y, 0.75, pick(PETALS, share)) for x, y, share in scatter(4, 26, 0, 644, WIDTH, 648)],
        [flower(x, y, 1.3, petal) for x, y, petal in ((22, 618, WHITE), (62, 630, SUNLIGHT), (1390, 622, WHITE))],
    )
