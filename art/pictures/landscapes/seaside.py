"""A boardwalk by the sea."""

from kit import *
from pictures.landscapes.ground import *
from pictures.scenery import *

HORIZON = 196
SAND = Paint("#ffeec2", "#f5d99c", "#fff7dd")
BOARDS = Paint("#e3bd92", "#d8ad82", "#edd0a8")
ROCK = Paint("#c9c2dd", "#b1a9cb", "#ddd8ea")


def lighthouse(x, y, scale):
    red = soft(RED, 0.2)
    bands = line("M-30-14L30-28M-30-54L30-68", red.base, 19)
    return place(
        x,
        y,
        halo(0, -108, 46, "#fffbe0", 0.9),
        modelled(polygon([(-23, 2), (-14, -94), (14, -94), (23, 2)]), soft(STEEL, 0.7), bands),
        fill(rect(-11, -118, 22, 24), SUNLIGHT),
        line("M-11-118v22M0-118v22M11-118v22", WHITE, 2),
        fill(rect(-20, -98, 40, 7, 3) + "M-17-116Q0-142 17-116Z" + circle(0, -132, 3), red.shade),
        fill(arch(0, 2, 11, 19) + arch(0, -36, 7, 11), soft(BLUE).base),
        scale=scale,
    )


def island(x, y):
    return place(
        x,
        y,
        fill(ellipse(0, 1, 135, 6), WHITE, opacity=0.6),
        modelled(polygon([(-120, 0, 0), (-84, -24), (-50, -40), (56, -40), (84, -16), (120, 0, 0)], 16), ROCK),
        lighthouse(-8, -38, 0.95),
        fill("M-70-30Q-50-48 0-44Q52-48 68-28Q54-20 42-28Q24-18 8-28Q-12-18-28-28Q-50-18-70-30Z", GRASS.base),
        bush(40, -38, 0.45),
    )


def whale(x, y, scale):
    body = "M-58 0C-62-52 14-60 30-18Q38-6 50-24Q36-32 38-46Q52-44 57-35Q66-43 79-39Q76-25 63-22Q62-8 52 0Z"
    return place(
        x,
        y,
        line("M-21-46q-3-22-18-14M-17-46q3-22 18-14M-19-48v-20", WHITE, 3.5),
        modelled(body, soft(BLUE, 0.3), line("M-46-26q7-11 20-12", BLUE.light, 4), depth=5),
        fill(circle(-28, -20, 2.8), NIGHT.light),
        fill(ellipse(-19, -13, 5, 3), PINK.light),
        line("M-54-12q12 9 25 1", NIGHT.light, 2),
        line("M-70 0" + "q8 6 17 0" * 8, WHITE, 4),
        scale=scale,
    )


def palm(x, y, scale):
    """Leans right, unless the scale is negative."""
    frond = "M0 0C22-30 64-26 84 12L66 2L63-7L56-1L44-3L40-12L34-3Q14-5 0 0Z"
    fronds = [
        place(26, -140, place(0, 0, fill(frond, colour), rotate=turn), scale=(side * 0.85, 0.85))
        for turn, colour in ((36, LEAF.shade), (-42, LEAF.shade), (-4, LEAF.base))
        for side in (-1, 1)
    ]
    trunk = "M-10 0Q-10-80 21-140H31Q8-76 11 0Z"
    rings = line(join(f"M-14 {-height}l50 9" for height in range(16, 140, 17)), WOOD.shade, 2.5, opacity=0.5)
    nuts = fill(circle(19, -132, 7) + circle(33, -131, 7), WOOD.shade)
    return place(x, y, modelled(trunk, WOOD, rings), fronds, nuts, scale=(scale, abs(scale)))


def hut(x, y, paint):
    front = polygon([(-27, 0), (-27, -50), (0, -72), (27, -50), (27, 0)])
    return place(
        x,
        y,
        fill(front, WHITE),
        clip(front, line("M-22 0v-80M-7 0v-80M7 0v-80M22 0v-80", paint.base, 7.5)),
        line("M-32-47L0-73L32-47", paint.shade, 6),
        line(arch(0, -1, 22, 40), WHITE, 2.5, fill=paint.shade),
        fill(circle(0, -28, 4.5), WHITE),
    )


def parasol(x, y, paint):
    canopy = "M-48-56C-40-96 40-96 48-56q-16-9-32 0q-16-9-32 0q-16-9-32 0Z"
    panel = fill("M-16-56Q-15-80 0-86Q15-80 16-56q-16-9-32 0Z", WHITE)
    return place(x, y, line("M0 0V-90", WOOD.base, 3.5), fill(canopy, paint.base), panel, rotate=-10)


def sandcastle(x, y):
    def tower(left, height):
        return f"M{left} 0l2 {-height}h5v4h4v-4h5v4h4v-4h5l2 {height}Z"

    sand = Paint("#f5c987", "#e8b672", SAND.light)
    flag = line("M0-44v-18", WOOD.shade, 1.6), fill("M0-62l14 5l-14 5Z", soft(RED).base)
    towers = fill(tower(-37, 30) + tower(10, 30), sand.shade), fill(tower(-13.5, 46), sand.base)
    return place(x, y, flag, towers, fill(arch(0, 0, 11, 17), WOOD.base))


def sea():
    ripples = [
        place(x, y, line("M-16 0q8 5 16 0q8 5 16 0", WHITE, 2.4, opacity=0.6), scale=0.6 + share * 0.6)
        for x, y, share in scatter(8, 30, 0, HORIZON + 8, WIDTH, 268)
    ]
    shore = [(0, 274), (200, 286), (430, 274), (700, 292), (960, 278), (1200, 288), (1422, 272)]
    return join(
        gradient(rect(0, HORIZON, WIDTH, 100), (0, "#74cdec"), (1, "#a9efe6")),
        ripples,
        place(0, -7, fill(skyline(shore), WHITE, opacity=0.85)),
        hills(shore, Paint(SAND.base, SAND.shade, SAND.shade)),
    )


def boardwalk():
    def plank(index):
        left, right = index * 46, index * 46 + 43.5
        corners = [(left, FAR), (right, FAR), receding(right, HEIGHT), receding(left, HEIGHT)]
        nails = join(ellipse(*receding(left + offset, y), 2, 1.2) for offset in (12, 32) for y in (340, 462, 608))
        board = fill(polygon(corners), WHITE, opacity=(0.18, 0.3, 0.22, 0.14, 0.27)[index % 5])
        return board + fill(nails, BROWN.base, opacity=0.3)

    return surface(BOARDS, map(plank, range(31))) + strip(FAR - 5, 6, WOOD.light)


def outputs():
    yield backdrop(
        "hd/BG_3.png",
        sky("#86dcf7", "#bfeffb", "#fffbe8", horizon=HORIZON),
        sun(1150, 78, 34),
        cloud_bank(190, 11, opacity=0.55),
        cloud(330, 70, 0.8),
        cloud(820, 56, -0.6),
        bird(900, 110),
        bird(940, 84, 0.75),
        bird(560, 70, 0.8),
        hills([(120, 200), (330, 168), (430, 182), (480, 176), (620, 200)], soft(PINE, 0.5), bottom=200),
        sea(),
        island(1010, 226),
        whale(716, 264, 0.85),
        [hut(x, 316, soft(paint)) for x, paint in ((335, RED), (405, SKY), (475, ORANGE))],
        sandcastle(600, 318),
        parasol(880, 318, soft(PINK, 0.15)),
        parasol(1170, 316, soft(YELLOW, 0.1)),
        [place(x, 312, fill(star(0, 0, 10), soft(RED).base), scale=(1, 0.7)) for x in (250, 780, 1040)],
        palm(40, 320, 1.3),
        palm(190, 318, 0.9),
        palm(1290, 318, -0.8),
        palm(1392, 320, -1.3),
        boardwalk(),
        verge(SAND.base, 6),
        place(44, 620, fill(star(0, 0, 20), soft(RED).base), rotate=14),
        place(1380, 622, fill(star(0, 0, 16), soft(ORANGE).base), rotate=-10),
    )
