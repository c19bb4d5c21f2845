"""The title picture, the menu's cards and the app's icon."""

from kit import *

from . import rewards, road, scenery
from .cards import deck
from .numerals import numeral
from .scenery import GRASS, PINE, ROAD, WIDTH, soft
from .ui import more_games
from .vehicles import box_lorry, digger, monster_truck, motorbike, sports_car
from .vehicles.parts import bumper, grin, headlamp, window

# A letter is a round pen's track from its left end on the baseline: (x, lift, tilt, paint, track, glint).
LETTERS = (
    (0, 0, -6, RED, "M0 0V-116L72 0V-116", "M-4-84V-116M68-96V-118"),
    (108, 5, -3, ORANGE, "M0 0V-70", "M-4-52V-72"),
    (148, 9, -2, YELLOW, "M0 0V-74M0-42C0-84 52-84 52-42V0M52-42C52-84 104-84 104-42V0", "M-4-56V-76M68-74q8-5 16-3"),
    (291, 11, 1, GREEN, "M0 0V-124" + circle(38, -38, 38), "M-4-96V-126M26-78q10-3 20-1"),
    (403, 11, 3, SKY, "M2-33L74-39C72-98-1-94-1-38C-1 8 40 14 64 3", "M-1-58q7-21 28-26"),
    (515, 5, 5, VIOLET, "M0 0V-74M0-36C2-66 22-78 44-74", "M-4-56V-76"),
)
PEN = 25

CARD_SIZE = 620, 420
SUNSHINE = ("#ffc94d", "#ffe08a", "#fff6d6")


def letter(x, lift, tilt, paint, track, glint):
    strokes = [
        place(0, 3.5, line(track, INK, PEN + 8)),
        line(track, INK, PEN + 8),
        line(track, paint.shade, PEN),
        place(-1.2, -2.6, line(track, paint.base, PEN - 6)),
        line(glint, paint.light, 5.5),
    ]
    return place(x, -lift, strokes, rotate=tilt)


def logo(x, y, scale):
    """The game's name, with a star on its i and a wheel for its o; (x, y) is the middle of its baseline."""
    word = join((letter(*entry) for entry in LETTERS), fill(circle(628, -33, 55), INK))
    backing = line("M20-30H620M20-56H620", WHITE, 50)
    tyre = wheel(628, -38, 110, rim=PINK._replace(shade=WHITE))
    dot = sticker(rewards.smiling_star(0, 0, 46), rim=8)
    lettering = [sticker(backing, word, rim=12, shadow=8), tyre, place(108, -130, dot, scale=0.66, rotate=-10)]
    return place(x, y, place(-332, 0, lettering), scale=scale)


def parked(kind, x, y, scale):
    """A vehicle and its shadow, with the middle of its footing at (x, y)."""
    shadow = fill(ellipse(x, y - 6 * scale, kind.VEHICLE.canvas[0] * scale * 0.45, 13 * scale), INK, opacity=0.2)
    return shadow + kind.VEHICLE.standing(x, y, kind.draw(), scale)


def figure(number, x, y, height, tilt=0):
    return place(x, y, sticker(numeral(number, 0, 0, height), rim=5, shadow=5), rotate=tilt)


def hand(x, y, scale=1):
    """The helping hand, with its fingertip at (x, y)."""
    picture = next(output for output in rewards.outputs() if output.name == "hd/help_hand.png")
    return place(x, y, place(-10, -8, picture.markup), scale=scale)


def beams(x, y, opacity, reach=900):
    wedges = (polygon([(x, y), polar(x, y, reach, a), polar(x, y, reach, a + 10)]) for a in range(5, 360, 20))
    return fill(join(wedges), WHITE, opacity=opacity)


def twinkles(colour, *spots):
    return join(scenery.sparkle(x, y, radius, colour) for x, y, radius in spots)


# The title picture


def balloon(number, x, y, tilt, knot):
    """A numeral that floats on a string tied at `knot`."""
    string = f"M{x + 6} {y + 50}C{x + 6} {y + 100} {knot[0] + 14} {knot[1] - 50} {knot[0]} {knot[1]}"
    return line(string, TYRE.light, 2.2) + figure(number, x, y, 108, tilt)


def title_land():
    return join(
        scenery.cloud_bank(372, 6, opacity=0.7),
        scenery.hills([(0, 350), (220, 330), (560, 400), (900, 394), (1220, 326), (WIDTH, 352)], soft(PINE, 0.55)),
        scenery.hills([(0, 404), (300, 420), (711, 432), (1150, 414), (WIDTH, 396)], GRASS),
        scenery.house(170, 432, 0.9),
        scenery.poplar(262, 440, 0.85),
        scenery.tree(52, 456, 1.4, fruit=RED.light),
        scenery.house(1250, 430, 0.8, roof=soft(VIOLET)),
        scenery.poplar(1168, 440, 0.8, PINE),
        scenery.tree(1366, 456, 1.45),
        scenery.fence(4, WIDTH, 474, 26),
        scenery.strip(470, 110, ROAD.base),
        scenery.strip(468, 8, CREAM.base),
        scenery.dashes(526),
        scenery.strip(574, 66, "#f1fadf"),
        scenery.strip(572, 10, CREAM.base),
        scenery.strip(582, 3, CREAM.shade),
    )


def title():
    return [
        scenery.sky("#6cc8ff", "#aee2ff", "#effaff", horizon=420),
        beams(711, 420, 0.13),
        line(circle(711, 560, 470), WHITE, 114, opacity=0.75),
        scenery.rainbow(711, 560, 512, band=17, opacity=0.55),
        [scenery.cloud(*cloud) for cloud in ((140, 110, 1.1), (200, 236, -0.6), (1290, 90, -1), (1236, 222, 0.7))],
        title_land(),
        twinkles(WHITE, (312, 56, 13), (292, 88, 7), (1076, 66, 14), (1106, 98, 8), (860, 34, 8)),
        balloon(1, 384, 326, -6, (404, 470)),
        balloon(2, 544, 312, -6, (470, 470)),
        balloon(3, 708, 306, 3, (700, 450)),
        balloon(4, 874, 312, 6, (920, 450)),
        balloon(5, 1036, 326, 10, (990, 450)),
        parked(motorbike, 146, 556, 0.46),
        parked(monster_truck, 432, 562, 0.56),
        parked(digger, 704, 562, 0.62),
        parked(box_lorry, 988, 562, 0.58),
        parked(sports_car, 1278, 556, 0.5),
        logo(711, 204, 1.04),
    ]


# The menu's cards


def card(name, paint, *scene):
    """A scene in a rounded frame."""
    frame, opening = rect(9, 9, 602, 396, 54), rect(29, 29, 562, 354, 36)
    studs = shine("M19 110V66q0-46 46-47H150M174 19h14", 6)
    return Picture(
        name,
        *CARD_SIZE,
        [
            sticker(solid(frame, paint, studs, depth=7), rim=5.5, shadow=6),
            clip(opening, scene),
            line(opening, INK, FINE + 1),
        ],
    )


def counting_scene():
    """Two vehicles, and a finger on the 2."""
    return [
        scenery.sky("#6cc8ff", "#d9f2ff", horizon=260),
        scenery.cloud(70, 190, 0.6),
        scenery.cloud(556, 176, -0.55),
        scenery.hills([(0, 236), (130, 220), (330, 252), (520, 222), (620, 230)], soft(PINE, 0.5)),
        scenery.hills([(0, 262), (200, 274), (440, 258), (620, 270)], GRASS),
        scenery.strip(300, 90, ROAD.base),
        scenery.strip(296, 8, CREAM.base),
        parked(digger, 168, 368, 0.64),
        parked(digger, 444, 368, 0.64),
        figure(1, 146, 108, 100, -8),
        figure(3, 480, 108, 100, 8),
        scenery.halo(310, 116, 130, WHITE, 1),
        twinkles(YELLOW.base, (232, 70, 15), (388, 62, 12), (240, 150, 9)),
        figure(2, 310, 114, 140),
        hand(330, 122, 0.95),
    ]


def matching_scene():
    """Three cards, and a finger that takes the 3 to the last empty ring."""

    def dealt(quantity, x, y, tilt, *on_ring):
        face_up = [deck.card(quantity), place(*deck.RING, on_ring)]
        return place(x, y, place(-deck.WIDTH / 2, -deck.HEIGHT / 2, face_up), scale=0.59, rotate=tilt)

    dots = [circle(x + y % 2 * 30, y * 44, 8) for x in range(0, 620, 60) for y in range(10)]
    return [
        gradient(rect(0, 0, *CARD_SIZE), (0, mix(PINK.light, PINK.base, 0.35)), (1, PINK.light)),
        fill(join(dots), WHITE, opacity=0.35),
        dealt(1, 130, 226, -3, numeral(1, 0, 0, 96)),
        dealt(2, 308, 214, 0, numeral(2, 0, 0, 96)),
        dealt(3, 486, 228, 3),
        twinkles(WHITE, (432, 62, 14), (410, 88, 8), (206, 62, 10)),
        figure(3, 500, 94, 96, 10),
        hand(510, 116, 0.76),
    ]


def balancing_scene():
    """A lorry before a raised road, and a finger that brings the numeral which will level it."""
    half = [(0, -56), (32, -18), (13, -18, 3), (13, 18, 3), (32, 18)]
    arrow = polygon(half + [(-x, -y, *rounding) for x, y, *rounding in half], 8)
    causeway = [
        scenery.sky(*SUNSHINE, horizon=road.FAR),
        road.countryside(),
        place(0, -100, road.moving_block()),
        road.fixed_block(),
    ]
    return [
        place(-250, -6, causeway, scale=0.62),
        scenery.cloud(120, 80, 0.7, shade=SUNSHINE[-1]),
        parked(box_lorry, 164, 316, 0.52),
        place(480, 310, sticker(solid(arrow, GREEN, shine("M-14-28L-2-42", 5), depth=7, width=5), rim=5)),
        place(356, 44, road.answer_frame(), scale=0.84),
        figure(1, 438, 128, 116),
        hand(454, 140, 0.9),
    ]


def more_games_scene():
    fan = ((132, 220, -6), (310, 192, 0), (488, 220, 6))
    return [
        fill(rect(0, 0, *CARD_SIZE), mix(VIOLET.base, VIOLET.light, 0.35)),
        beams(310, 230, 0.2),
        twinkles(YELLOW.light, (84, 70, 16), (120, 54, 8), (532, 68, 16), (496, 56, 8), (280, 340, 9), (326, 348, 15)),
        [
            place(x, y, place(-125, -150, more_games.tile(game)), scale=0.7, rotate=tilt)
            for game, (x, y, tilt) in zip(more_games.GAMES, fan)
        ],
    ]


# The icon


def oncoming_car():
    """Seen from the front, with the middle of its footing on the origin."""
    shell = "M-92-22V-54Q-92-76-72-84C-66-128-48-140 0-140S66-128 72-84Q92-76 92-54V-22Z"
    pane = "M-58-82C-54-118-42-127 0-127S54-118 58-82Z"
    return join(
        [flat(rect(side * 64 - 19, -40, 38, 40, 12), TYRE.base, 5) for side in (-1, 1)],
        solid(shell, RED, depth=8),
        window(pane, (-48, -106)),
        eyes(0, -102, 25, look=(0, 0.1)),
        grin(0, -64, 50),
        [headlamp(side * 70, -53, 13, 13) for side in (-1, 1)],
        bumper(-98, -30, 196, 17),
    )


def icon():
    tile = rect(6, 6, 244, 244, 54)
    scene = [
        gradient(tile, (0, SKY.shade), (0.8, SKY.light)),
        beams(128, 190, 0.2),
        fill(ellipse(128, 256, 210, 56), GREEN.base),
        figure(1, 58, 68, 72, -10),
        figure(2, 124, 53, 70),
        figure(3, 196, 66, 72, 12),
        place(128, 238, sticker(oncoming_car(), rim=5)),
    ]
    return clip(tile, scene) + line(tile, INK, OUTLINE)


def outputs():
    yield scenery.backdrop("hd/Default.jpg", title())
    yield card("hd/level_1.png", BLUE, counting_scene())
    yield card("hd/level_2.png", PINK, matching_scene())
    yield card("hd/level_3.png", ORANGE, balancing_scene())
    yield card("hd/moreGames/moreGamesCard.png", VIOLET, more_games_scene())
    yield Picture("icon.png", 256, 256, icon())
