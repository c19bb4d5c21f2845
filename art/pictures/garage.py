"""The garage where the prize cars stand, and the loading screen that leads to it."""

from itertools import cycle

from kit import *

from .trophy import trophy

WIDTH, HEIGHT = 1422, 640
SHELVES = 282, 528  # Where the wheels stand.
WALL = "#ffe9c7"
WOOD = Paint("#e9b67f", "#d59c66", "#f8d7a8")
METAL = mix(STEEL.shade, WALL, 0.2)
BAR_WIDTH = 490


def soft(paint, amount=0.45):
    """A colour that keeps to the background."""
    return mix(paint.base, WALL, amount)


def wall():
    boards = [fill(rect(x, 0, 71, HEIGHT), WHITE, opacity=0.22) for x in range(0, WIDTH, 142)]
    return gradient(rect(0, 0, WIDTH, HEIGHT), (0, "#ffdcae"), (0.3, WALL), (1, "#ffe2b8")), boards


def town_mural(ground):
    """A little town, painted faintly on the wall behind the lower shelf."""
    houses = []
    shapes = cycle([(74, 70, RED), (58, 104, SKY), (84, 58, VIOLET), (62, 88, ORANGE), (72, 74, TEAL)])
    for x, (width, height, paint) in zip(range(30, WIDTH, 158), shapes):
        top = ground - height
        roof = polygon([(x - 10, top + 2), (x + width / 2, top - 36), (x + width + 10, top + 2)], 8)
        houses += [
            fill(rect(x, top, width, height), soft(paint, 0.76)),
            fill(roof, soft(paint, 0.6)),
            [fill(rect(x + width * share - 7, top + 14, 14, 16, 4), CREAM.base) for share in (0.3, 0.7)],
            fill(rect(x + width / 2 - 9, ground - 24, 18, 34, 9), soft(paint, 0.6)),
            fill(rect(x + width / 2 + 75, ground - 30, 8, 30), soft(BROWN, 0.6)),
            fill(ellipse(x + width / 2 + 79, ground - 44, 21, 25), soft(GREEN, 0.55)),
        ]
    return fill(f"M0 {ground - 70}q120 -70 240 0" + "t240 0" * 5 + f"V{ground}H0Z", soft(GREEN, 0.82)), houses


def cloud(x, y, scale):
    puffs = rect(-56, -12, 112, 30, 15), circle(-16, -12, 24), circle(18, -8, 19)
    return place(x, y, [fill(puff, WHITE) for puff in puffs], scale=scale, opacity=0.8)


def round_window(x, y, sight):
    """A window on hills and sky, with the sight at its upper right."""
    pane = circle(0, 0, 62)
    view = [
        gradient(pane, (0, soft(SKY, 0.4)), (1, GLASS.light)),
        place(25, -26, sight),
        cloud(-28, -16, 0.45),
        fill(ellipse(-30, 66, 70, 40), soft(GREEN, 0.5)),
        fill(ellipse(44, 70, 60, 38), soft(FOREST, 0.55)),
    ]
    frame = line("M-62 0H62M0 -62V62", CREAM.base, 6), line(pane, CREAM.base, 10)
    return place(x, y, fill(circle(0, 2, 73), WOOD.light), clip(pane, view), frame)


def windows(y):
    sun = fill(circle(0, 0, 17), YELLOW.light)
    balloon = fill("M-4 12C-28 -22 28 -22 4 12Z", soft(RED, 0.3)), fill(rect(-4, 14, 8, 6, 2), WOOD.shade)
    rainbow = [line(circle(14, 62, 66 - 7 * i), soft(paint), 7) for i, paint in enumerate((RED, YELLOW, GREEN, BLUE))]
    return round_window(142, y, sun), round_window(711, y, balloon), round_window(1280, y, rainbow)


def peg_board(x, y, *things):
    """A board with three things hanging on it."""
    holes = [fill(circle(hx, hy, 2), WOOD.base) for hx in range(-72, 80, 18) for hy in range(-45, 50, 18)]
    hung = [place(offset, 0, thing, opacity=0.8) for offset, thing in zip((-52, 0, 52), things)]
    return place(x, y, fill(rect(-88, -60, 176, 120, 16), "#fbdcb0"), holes, hung)


def tool_board(x, y):
    spanner = line("M0 -20V36", METAL, 11), line("M-11 -38V-30A11 11 0 0 0 11 -30V-38", METAL, 9)
    hammer = line("M0 -24V36", soft(RED), 11), fill(rect(-20, -40, 40, 20, 6), METAL)
    screwdriver = line("M0 0V38", METAL, 6), fill(rect(-9, -42, 18, 46, 8), soft(TEAL))
    return peg_board(x, y, spanner, hammer, screwdriver)


def brush_board(x, y):
    def brush(paint):
        tip = "M-15 18H15V36q-5 8 -10 2q-5 14 -10 0q-5 8 -10 -2Z"
        bristles = fill(rect(-15, 4, 30, 20), CREAM.base), fill(tip, soft(paint, 0.35))
        return line("M0 -38V-6", WOOD.shade, 11), bristles, fill(rect(-16, -8, 32, 14, 4), METAL)

    return peg_board(x, y, brush(PINK), brush(SKY), brush(GREEN))


def garland():
    """Bunting in swags under the beam, with a lamp at each nail."""
    swag, colours, marks = 284.4, cycle(RAINBOW[:8]), []
    for left in (swag * i for i in range(5)):
        marks.append(line(f"M{left:g} 22q{swag / 2:g} 56 {swag:g} 0", WOOD.shade, 3))
        for share in (i / 7 for i in range(1, 7)):
            flag = fill(polygon([(-15, 0), (15, 0), (0, 36)], 5), soft(next(colours), 0.3))
            marks.append(place(left + swag * share, 22 + 112 * share * (1 - share), flag, rotate=21 - 42 * share))
        marks.append(lamp(left + swag))
    return marks, lamp(0), fill(rect(0, 0, WIDTH, 24), WOOD.base), fill(rect(0, 19, WIDTH, 5), WOOD.shade)


def lamp(x):
    light = gradient("M-24 62H24L130 280H-130Z", (0, WHITE, 0.65), (1, WHITE, 0))
    shade = fill("M-30 64A30 28 0 0 1 30 64Z", soft(TEAL, 0.3)), line("M-30 64H30", soft(TEAL, 0.1), 5)
    return place(x, 0, light, line("M0 20V40", WOOD.shade, 4), fill(circle(0, 67, 12), YELLOW.light), shade)


def shelf(y):
    """A shelf with a toy road on top."""
    return [
        gradient(rect(0, y + 28, WIDTH, 26), (0, BROWN.shade, 0.25), (1, BROWN.shade, 0)),
        fill(rect(0, y - 16, WIDTH, 26), "#cfc3da"),
        line(f"M14 {y - 4}H{WIDTH}", CREAM.base, 3, stroke_dasharray="30 28"),
        fill(rect(0, y + 9, WIDTH, 22), WOOD.base),
        fill(rect(0, y + 9, WIDTH, 5), WOOD.light),
        fill(rect(0, y + 27, WIDTH, 4), WOOD.shade),
        [fill(circle(x, y + 20, 3), WOOD.shade) for x in range(71, WIDTH, 142)],
    ]


def cupboards(top):
    doors = [fill(rect(x + 8, top + 12, 126, 90, 10), soft(TEAL, 0.62)) for x in range(0, WIDTH, 142)]
    knobs = [fill(circle(x + side, top + 44, 6), CREAM.base) for x in range(142, WIDTH, 284) for side in (-24, 24)]
    return fill(rect(0, top, WIDTH, HEIGHT - top), soft(TEAL, 0.48)), doors, knobs


def garage():
    upper, lower = SHELVES
    return [
        wall(),
        windows(170),
        tool_board(427, 172),
        brush_board(995, 172),
        town_mural(lower - 14),
        [cloud(x, y, 0.7) for x, y in ((110, 372), (400, 386), (660, 368), (860, 384), (1270, 368))],
        garland(),
        cupboards(lower + 28),
        [shelf(y) for y in SHELVES],
    ]


def page_bar():
    frame = solid(rect(3, 3, 554, 34, 17), CREAM, depth=5, width=FINE)
    studs = [flat(star(x, 20, 10), YELLOW.base, 2.5) for x in (21, 539)]
    yield Picture("hd/bar_00.png", 560, 40, [frame, studs])

    groove = rect(0, 0, BAR_WIDTH, 16, 4)
    road = fill(groove, NIGHT.light), line(f"M12 8H{BAR_WIDTH}", STEEL.base, 2.5, stroke_dasharray="12 14.8")
    yield Picture("hd/bar_02.png", BAR_WIDTH, 16, road)
    yield Picture("hd/bar_0.png", BAR_WIDTH, 16, fill(groove, NIGHT.light))
    yield Picture("hd/bar_1.png", BAR_WIDTH, 16, fill(groove, ORANGE.base))

    # The game squeezes the thumb, so it has nothing but level bands.
    thumb = rect(0, 0, BAR_WIDTH, 18, 8)
    bands = fill(rect(0, 0, BAR_WIDTH, 14), ORANGE.base), fill(rect(0, 3, BAR_WIDTH, 3), ORANGE.light)
    yield Picture("hd/bar_01.png", BAR_WIDTH, 18, [fill(thumb, ORANGE.shade), clip(thumb, bands)])


def confetti():
    """Stars, spots and streamers in a loose spiral that leaves the middle free."""
    shapes = cycle([star(0, 0, 17), circle(0, 0, 7), rect(-12, -5, 24, 10, 5)])
    paints = cycle([YELLOW, PINK, CREAM, GREEN, ORANGE])
    for i, shape, paint in zip(range(22, 190), shapes, paints):
        x, y = polar(WIDTH / 2, HEIGHT / 2, 56 * i**0.5, i * 137.5)
        yield place(x, y, fill(shape, mix(paint.base, WHITE, 0.3)), rotate=i * 47, opacity=0.85)


def loading_screen():
    sky = glow(rect(0, -391, WIDTH, WIDTH), (0, SKY.light), (0.45, SKY.base), (1, mix(BLUE.base, SKY.base, 0.3)))
    yield Picture("hd/bg_loading_prizes.jpg", WIDTH, HEIGHT, [sky, confetti()])

    tips = [(polar(320, 320, 330, angle - 7), polar(320, 320, 330, angle + 7)) for angle in range(0, 360, 30)]
    wedges = "".join(polygon([(320, 320), *tip]) for tip in tips)
    disc = circle(320, 320, 320)
    rays = clip(wedges, glow(disc, (0.2, YELLOW.light, 1), (0.6, WHITE, 0.5), (1, WHITE, 0)))
    yield Picture("hd/rays.png", 640, 640, [rays, glow(disc, (0, WHITE, 0.9), (0.65, WHITE, 0))])

    for name, paints in (("prize_bar_0", (STEEL, STEEL)), ("prize_bar_1", (YELLOW, VIOLET))):
        yield Picture(f"hd/{name}.png", 260, 300, sticker(trophy(130, 150, 284, *paints)))


def outputs():
    yield Picture("hd/BG_for_gift.jpg", WIDTH, HEIGHT, garage())
    yield Picture("hd/FG_for_gift.jpg", WIDTH, HEIGHT, fill(rect(0, 0, WIDTH, HEIGHT), "#241c5c"))
    yield from page_bar()
    yield from loading_screen()
