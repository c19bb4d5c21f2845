"""The playroom where the gift arrives and, one floor up, the stage where the car appears."""

from kit import *
from pictures.scenery import *

SLIDE = 610  # The picture slides down this far; the rows that both screens show are the beam between the floors.
CENTRE = WIDTH / 2
FESTIVE = [soft(paint, 0.22) for paint in RAINBOW[:8]]
GOLD = soft(YELLOW, 0.2)


def balloons(x, y, *bunch):
    """Balloons tied at (x, y), each given as (how far across, how far up, paint)."""
    skin = "M0 46C-24 40-38 16-38-6A38 40 0 0 1 38-6C38 16 24 40 0 46Z"

    def balloon(across, up, paint):
        body = fill("M0 42l7 12h-14Z", paint.shade), modelled(skin, paint, shine("M-25-10q2-18 16-23", 6))
        return place(across, -up, body, rotate=across * 0.16)

    cords = join(f"M0 0Q{across * 0.1:g} {-up * 0.5:g} {across * 0.87:g} {50 - up}" for across, up, _ in bunch)
    return place(x, y, line(cords, WHITE, 2), [balloon(*entry) for entry in bunch])


def confetti(seed, count, *area):
    shapes = rect(-7, -3.5, 14, 7, 2), circle(0, 0, 4.5), star(0, 0, 9)
    return join(
        place(x, y, fill(shapes[i % 3], pick(FESTIVE, share).base), rotate=share * 1500)
        for i, (x, y, share) in enumerate(scatter(seed, count, *area))
    )


# The playroom


def garden_window(x, y):
    pane, cloth = arch(0, 90, 150, 190), soft(PINK, 0.3)
    view = (
        gradient(pane, (0, "#9fdcff"), (1, "#e9f8ff")),
        cloud(22, -40, 0.42),
        hills([(-80, 46), (-20, 34), (80, 58)], GRASS, bottom=100),
        tree(34, 74, 0.55),
    )
    fold = line("M-72-104q0 70-18 118", cloth.light, 4)
    drape = modelled("M-102-112H-40Q-44-20-82 24Q-70 60-72 104H-102Z", cloth, fold)
    curtain = drape, line("M-102 24h20", GOLD.base, 9)
    return place(
        x,
        y,
        clip(pane, view),
        line(pane, WHITE, 10),
        line("M0-100V90M-75 0H75", WHITE, 5),
        fill(rect(-92, 88, 184, 12, 5), WHITE),
        [place(0, 0, curtain, scale=(side, 1)) for side in (-1, 1)],
        line("M-110-113H110", WOOD.base, 8),
    )


def teddy(x, y, scale):
    fur, dark = soft(BROWN, 0.25), TYRE.light

    def limbs(side):
        return place(
            0,
            0,
            fill(circle(27, -122, 14), fur.shade),
            fill(circle(27, -122, 7), fur.light),
            line("M26-62l20 24", fur.shade, 22),
            fill(circle(32, -16, 19), fur.shade),
            fill(ellipse(33, -15, 10, 12), fur.light),
            scale=(side, 1),
        )

    return place(
        x,
        y,
        modelled(ellipse(0, -40, 35, 40), fur, fill(ellipse(0, -36, 20, 24), fur.light)),
        map(limbs, (-1, 1)),
        modelled(ellipse(0, -98, 36, 32), fur, depth=5),
        fill(ellipse(0, -88, 15, 12), fur.light),
        fill(circle(-15, -103, 3.4) + circle(15, -103, 3.4) + ellipse(0, -93, 5.5, 4), dark),
        line("M-6-85q6 6 12 0", dark, 2),
        fill(polygon([(-18, -76), (18, -56), (18, -76), (-18, -56)], 4) + circle(0, -66, 5), FESTIVE[0].base),
        place(6, -124, modelled(polygon([(-17, 0), (0, -44), (17, 0)], 3), FESTIVE[4], depth=3), rotate=10),
        fill(circle(13, -166, 6), GOLD.base),
        scale=scale,
    )


def stacking_rings(x, y):
    rings = [
        modelled(rect(-38 + 7 * i, -17 * (i + 1), 76 - 14 * i, 18, 9), FESTIVE[colour], depth=4)
        for i, colour in enumerate((5, 3, 2, 1))
    ]
    return place(x, y, rings, modelled(circle(0, -78, 12), FESTIVE[0], depth=4))


def ball(x, y, radius):
    panel = fill(ellipse(0, 0, 20, 44), WHITE), fill(ellipse(0, 0, 7, 44), GOLD.base)
    return place(x, y - radius, modelled(circle(0, 0, 40), FESTIVE[0], panel), scale=radius / 40, rotate=24)


def drum(x, y):
    cords = line("M-44-52L-29-10L-14-46L0-6L14-46L29-10L44-52", WHITE, 3)
    return place(
        x,
        y,
        modelled("M-46-58v48a46 11 0 0 0 92 0v-48Z", FESTIVE[0], cords),
        line("M-46-10a46 11 0 0 0 92 0", GOLD.base, 7),
        line(ellipse(0, -58, 46, 11), GOLD.base, 6, fill=CREAM.base),
        line("M-6-64L46-96", WOOD.base, 5),
        fill(circle(-8, -64, 8), FESTIVE[4].base),
    )


def bookshelf(x, y):
    spines = (54, 4), (64, 0), (48, 2), (58, 3)
    books = [
        place(19 * i - 84, -tall, fill(rect(0, 0, 17, tall, 3), FESTIVE[colour].base), fill(rect(0, 10, 17, 5), WHITE))
        for i, (tall, colour) in enumerate(spines)
    ]
    pot = modelled(polygon([(28, -30), (68, -30), (62, 0), (34, 0)], 4), FESTIVE[1])
    board = fill(rect(-98, 0, 196, 11, 5) + rect(-70, 8, 9, 20, 4) + rect(61, 8, 9, 20, 4), WHITE)
    return place(x, y, books, bush(48, -26, 0.8, blossom=WHITE), pot, board)


def building_blocks(x, y):
    def block(left, top, paint, emblem):
        return place(left, top, modelled(rect(0, 0, 46, 46, 7), paint, depth=5), fill(emblem, WHITE, opacity=0.85))

    return place(
        x,
        y,
        block(-50, -46, FESTIVE[3], circle(22, 21, 11)),
        block(3, -46, FESTIVE[7], polygon([(22, 7), (36, 32), (8, 32)], 5)),
        block(-23, -92, FESTIVE[5], star(22, 22, 16)),
    )


def rug():
    wool = soft(TEAL, 0.5)
    loops = (polar(0, 0, 1, a) for a in range(0, 360, 4))
    return place(
        CENTRE,
        474,
        fill(join(circle(dx * 326, dy * 56, 13) for dx, dy in loops), CREAM.base),
        fill(ellipse(0, 0, 326, 58), wool.base),
        line(ellipse(0, -1, 300, 47), WHITE, 5, stroke_dasharray="16 14"),
        fill(ellipse(0, -3, 262, 36), wool.light),
        fill(polygon([(-196, 12), (-130, -38), (206, -38), (140, 12)], 30), TEAL.shade, opacity=0.3),
    )


def playroom():
    """The box stands at y 470."""
    floor = 396
    toys = (330, 452), (190, 520), (1090, 450), (120, 440), (1290, 456)
    boards = join(f"M{x} {floor}L{CENTRE + (x - CENTRE) * 1.9:g} {HEIGHT}" for x in range(11, WIDTH, 70))
    stars = join(star(x + row % 2 * 60, 70 + row * 68, 9) for x in range(21, WIDTH, 120) for row in range(4))
    return join(
        gradient(rect(0, 0, WIDTH, floor), (0, "#b9aef2"), (1, "#d5cbfa")),
        fill(join(rect(x, 0, 60, floor) for x in range(-9, WIDTH, 120)), WHITE, opacity=0.13),
        fill(stars, WHITE, opacity=0.4),
        strip(322, floor - 322, "#f3edfd"),
        line(join(rect(x, 338, 96, 36, 5) for x in range(3, WIDTH, 120)), "#e0d6f7", 3),
        strip(316, 10, WHITE),
        gradient(rect(0, floor, WIDTH, HEIGHT - floor), (0, "#f3d2a8"), (1, "#fbe3c1")),
        line(boards, BROWN.base, 2, opacity=0.2),
        strip(floor - 10, 12, WHITE),
        garden_window(396, 214),
        bookshelf(1270, 232),
        [bunting(left, left + 474, 30, 34, FESTIVE, 32) for left in (0, 474, 948)],
        rug(),
        [fill(ellipse(x + 4, y, 58, 8), BROWN.base, opacity=0.22) for x, y in toys],
        balloons(1090, 380, (-62, 170, FESTIVE[2]), (34, 166, FESTIVE[7]), (-18, 222, FESTIVE[3])),
        balloons(120, 356, (-30, 150, FESTIVE[4]), (48, 180, FESTIVE[1])),
        building_blocks(120, 442),
        teddy(330, 452, 0.95),
        ball(190, 522, 38),
        stacking_rings(1090, 452),
        drum(1290, 458),
        place(0, 520, confetti(4, 44, 0, 80, WIDTH, 200), scale=(1, 0.55)),
    )


# The stage


def stage_curtain():
    """The left one."""
    velvet = soft(RED, 0.2)
    outline = "M-10-10H300C296 150 220 290 130 360C170 420 190 480 196 540Q90 556-10 540Z"
    folds = join(f"M{x} 0Q{x - 6} 230 {x * 0.42:g} 360Q{x * 0.62:g} 450 {x * 0.66:g} 550" for x in (50, 120, 190, 250))
    return join(
        modelled(outline, velvet, line(folds, velvet.shade, 9, opacity=0.6), depth=12),
        line("M-10 372Q70 384 132 358", GOLD.base, 15),
        fill(star(128, 360, 24), GOLD.light),
    )


def valance():
    velvet = soft(RED, 0.2)
    swags = [f"M{x} -6v22q79 62 158 0v-22Z" for x in range(0, WIDTH, 158)]
    return join(
        [line(swag, GOLD.base, 6, fill=velvet.base) for swag in swags],
        line(join(f"M{x + 26} 8q53 34 106 0" for x in range(0, WIDTH, 158)), velvet.shade, 5, opacity=0.6),
        fill(join(star(x, 20, 16) for x in range(0, WIDTH + 1, 158)), GOLD.light),
    )


def podium():
    """The car's tyres rest on the middle of its top, at y 490."""
    side = soft(BLUE, 0.25)
    bulbs = [(CENTRE + dx * 410, 512 + dy * 50) for dx, dy in (polar(0, 0, 1, a) for a in range(108, 253, 8))]
    return join(
        glow(ellipse(CENTRE, 548, 490, 62), (0.75, INK, 0.2), (1, INK, 0)),
        fill(ellipse(CENTRE, 538, 410, 50), GOLD.shade),
        gradient(
            ellipse(CENTRE, 531, 410, 50) + rect(CENTRE - 410, 484, 820, 50),
            (0, side.shade),
            (0.45, side.base),
            (1, side.shade),
            end=(1, 0),
        ),
        line(ellipse(CENTRE, 484, 408, 48), GOLD.base, 7, fill=CREAM.base),
        fill(ellipse(CENTRE, 484, 370, 37), WHITE),
        glow(ellipse(CENTRE, 489, 350, 22), (0.5, VIOLET.base, 0.25), (1, VIOLET.base, 0)),
        [[halo(x, y, 20, WHITE), line(circle(x, y, 6), GOLD.base, 3, fill=WHITE)] for x, y in bulbs],
    )


def stage():
    return join(
        fill(rect(0, 0, WIDTH, HEIGHT), "#ffd98a"),
        fill(sunburst(CENTRE, 350, 18), "#ffecb4"),
        halo(CENTRE, 340, 520, WHITE, 0.95),
        gradient(rect(0, 470, WIDTH, 170), (0, "#cdbcf5"), (1, "#b3a1ec")),
        strip(466, 6, WHITE, opacity=0.7),
        confetti(2, 60, 200, 60, 1222, 250),
        [sparkle(x, y, 9 + 9 * size) for x, y, size in scatter(6, 14, 250, 80, 1170, 420)],
        stage_curtain(),
        place(WIDTH, 0, stage_curtain(), scale=(-1, 1)),
        balloons(306, 490, (-50, 240, FESTIVE[4]), (34, 270, FESTIVE[6]), (-4, 330, FESTIVE[3])),
        balloons(1116, 490, (50, 240, FESTIVE[3]), (-34, 270, FESTIVE[7]), (4, 330, FESTIVE[4])),
        valance(),
        place(0, 560, confetti(9, 40, 0, 0, WIDTH, 80), scale=(1, 0.55)),
        podium(),
    )


def beam():
    depth = HEIGHT - SLIDE
    studs = join(circle(x, SLIDE + depth / 2, 4) for x in range(21, WIDTH, 30))
    return join(strip(SLIDE, depth, CREAM.base), strip(HEIGHT - 4, 4, CREAM.shade), fill(studs, GOLD.base))


def outputs():
    layers = stage(), place(0, SLIDE, playroom()), beam()
    yield Picture("hd/Prize/New/BackGroundPrizeLayer.jpg", WIDTH, SLIDE + HEIGHT, layers)
