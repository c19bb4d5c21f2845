"""The high street of a small town."""

from kit import *
from pictures.landscapes.ground import *
from pictures.scenery import *

PAVEMENT = 310
STREET = Paint("#bcc3da", "#adb4cf", "#ccd2e4")
IRON = soft(NIGHT, 0.5).base

# Each roof stands on the eaves of a house 100 wide.
PITCHED = polygon([(-56, 2), (0, -44), (56, 2)], 5)
MANSARD = polygon([(-55, 2), (-40, -32), (40, -32), (55, 2)], 5)
STEPPED = "M-50 2v-14h14v-14h15v-14h42v14h15v14h14v14Z"
BELL = "M-50 2v-8q24-2 26-22q4-18 24-18t24 18q2 20 26 22v8Z"


def shop_front(paint):
    stripes = [fill(f"M{12 * i - 42} -50h12v14a6 6 0 0 1-12 0Z", WHITE if i % 2 else paint.base) for i in range(7)]
    return join(
        line(rect(-37, -38, 46, 28, 2), WHITE, 2.6, fill=GLASS.light),
        [fill(arch(x, -12, 10, 10), colour) for x, colour in zip((-27, -14, -1), PETALS[1:])],
        fill(rect(17, -38, 20, 38, 2), paint.shade),
        stripes,
    )


def town_house(x, storeys, paint, roof, awning=None):
    wall, eaves = soft(paint, 0.58), -54 - 36 * storeys
    trim = soft(paint, 0.32).shade
    windows = [window(dx, -74 - 36 * storey, 16, 22) for dx in (-29, 0, 29) for storey in range(storeys)]
    porch = line(arch(0, 0, 22, 38), WHITE, 2.6, fill=trim), [window(dx, -27, 16, 22) for dx in (-29, 29)]
    return place(
        x,
        PAVEMENT,
        fill(rect(-50, eaves, 100, -eaves), wall.base),
        fill(rect(43, eaves, 7, -eaves), wall.shade),
        place(0, eaves, fill(roof, trim), line(circle(0, -17, 6.5), WHITE, 2.4, fill=GLASS.base)),
        fill(rect(-52, eaves, 104, 5, 2), WHITE, opacity=0.85),
        windows,
        shop_front(soft(awning)) if awning else porch,
    )


def clock_tower(x):
    roof = soft(TEAL, 0.25)
    ticks = join(circle(*polar(0, -166, 16, a), 1.3) for a in range(0, 360, 30))
    return place(
        x,
        PAVEMENT,
        line("M0-250v-24", IRON, 2),
        fill("M0-274l20 6l-20 6Z", soft(RED).base),
        modelled(rect(-36, -200, 72, 210), CREAM, depth=12),
        modelled("M-44-198Q-12-216 0-256Q12-216 44-198Z", roof, depth=4),
        fill(rect(-41, -200, 82, 6, 3) + rect(-40, -134, 80, 6, 3) + rect(-40, -72, 80, 6, 3), roof.shade),
        line(circle(0, -166, 22), soft(YELLOW).shade, 4, fill=WHITE),
        fill(ticks, IRON),
        line("M0-179v13l8 5", IRON, 2.6),
        [line(arch(dx, -84, 14, 32), WHITE, 2.4, fill=GLASS.shade) for dx in (-15, 12)],
        fill(arch(-1, 0, 34, 52), WOOD.base),
    )


def street_lamp(x):
    lantern = line(polygon([(-9, -92), (9, -92), (6, -74), (-6, -74)]), IRON, 2.2, fill=YELLOW.light)
    ironwork = line("M0 0V-74", IRON, 3.5), fill("M-12-92L0-103L12-92Z" + arch(0, 1, 9, 16), IRON)
    return place(x, FAR - 8, lantern, ironwork)


def rooftops():
    def block(x, top, share):
        panes = join(rect(x + dx, top + dy, 9, 12, 2) for dx in (-24, -5, 14) for dy in (14, 36, 58))
        walls = fill(rect(x - 38, top, 76, PAVEMENT - top, 6), pick(("#cfdcf7", "#dcdcf8", "#d2e6f8"), share))
        return walls + fill(panes, WHITE, opacity=0.5)

    return join(block(*spot) for spot in scatter(6, 22, -20, 140, WIDTH + 20, 220))


def crossing(left, right):
    rows = (338, 352), (368, 385), (404, 424), (446, 469), (494, 520), (548, 578)
    bars = (
        polygon([receding(left, top), receding(right, top), receding(right, low), receding(left, low)], 3)
        for top, low in rows
    )
    return fill(join(bars), WHITE, opacity=0.36)


def outputs():
    yield backdrop(
        "hd/BG_6.png",
        sky("#9edcfb", "#cdeefd", "#fff3e2", horizon=260),
        cloud(130, 62, 0.85),
        cloud(560, 66, -0.7),
        cloud(880, 92, 0.6),
        cloud(1250, 60, -0.8),
        bird(1120, 76),
        bird(1100, 46, 0.7),
        rooftops(),
        bunting(600, 830, 226, 16, [soft(paint) for paint in RAINBOW], 13),
        [bush(x, PAVEMENT, 1.2, soft(LEAF, 0.25)) for x in (260, 640, 716, 790, 1230)],
        town_house(44, 3, SKY, STEPPED),
        town_house(146, 2, ORANGE, MANSARD, RED),
        town_house(348, 2, PINK, BELL),
        town_house(450, 1, YELLOW, PITCHED, TEAL),
        town_house(552, 1, BLUE, STEPPED),
        town_house(878, 1, RED, MANSARD, SKY),
        town_house(1104, 2, VIOLET, BELL, PINK),
        town_house(1290, 2, TEAL, PITCHED, ORANGE),
        town_house(1392, 3, RED, STEPPED),
        clock_tower(990),
        strip(PAVEMENT, FAR - PAVEMENT, soft(CREAM).shade),
        [tree(x, PAVEMENT + 5, size) for x, size in ((247, 0.95), (715, 0.75), (1198, 0.85))],
        map(street_lamp, (98, 400, 630, 800, 1042, 1340)),
        surface(STREET, grit(8, WHITE, 0.2), crossing(930, 1050)),
        clip(rect(0, 0, 900, HEIGHT) + rect(1160, 0, WIDTH, HEIGHT), dashes(458)),
        kerb(FAR - 6, 8, STEEL),
        kerb(NEAR - 2, 18, STEEL),
    )
