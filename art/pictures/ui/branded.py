"""The panels and keys of the branded edition: key entry, its keyboard, the logo plate and the retry dialog."""

from kit import *

from . import marks
from .controls import WELL, button_pair, key_pair, panel, twinkles, well

KEY_ENTRY = "hd/keyEnterScene"
KEYBOARD = f"{KEY_ENTRY}/keyBoardLayer"
STEP_WIDTH = 656
STEP_BAND = 50


def _key(x, y, scale):
    teeth = [(62, 24), (49, 24), (49, 8), (41, 8), (41, 20), (28, 20), (28, 8)]
    blade = polygon([(-20, 8), (-20, -8), (62, -8), *teeth], 4)
    return place(
        x,
        y,
        solid(blade, YELLOW, depth=5, width=FINE),
        solid(circle(-36, 0, 27), YELLOW, line("M-55 -6Q-52 -17 -41 -19", YELLOW.light, 4), depth=6, width=FINE),
        flat(circle(-38, 0, 9), NIGHT.base),
        scale=scale,
    )


def _globe(x, y):
    lands = (
        "M-50 -30Q-26 -46 -10 -36Q-2 -26 -14 -18Q-26 -12 -18 -4Q0 -4 -2 12Q-6 28 -18 38Q-24 24 -26 12Q-46 2 -50 -30Z"
        "M14 -46Q6 -30 18 -26Q6 -14 14 -4Q26 -2 24 12Q28 28 40 16L56 -20Z"
    )
    earth = solid(circle(0, 0, 47), SKY, fill(lands, GREEN.base), shine("M-35 -14Q-29 -31 -13 -36", 5), width=FINE)
    return place(x, y, line(circle(0, 0, 50), WHITE, 5), earth)


def _pencil(x, y):
    return place(
        x,
        y,
        fill(rect(-5, -19, 10, 8, 3), PINK.base),
        fill(rect(-5, -11, 10, 21), YELLOW.base),
        fill(polygon([(-5, 10), (5, 10), (0, 21, 2)]), CREAM.base),
        rotate=40,
    )


def _step(name, height, *details, done=False):
    band = fill(rect(0, 0, STEP_WIDTH, STEP_BAND), FOREST.shade) if done else None
    plate = panel(STEP_WIDTH, height, band, details, band=STEP_BAND)
    return Picture(f"{KEY_ENTRY}/{name}.png", STEP_WIDTH, height, plate)


def _key_entry():
    stars = twinkles((170, 42, 8), (226, 32, 11), (430, 32, 11), (486, 42, 8))
    yield Picture(f"{KEY_ENTRY}/username_1.png", STEP_WIDTH, 120, panel(STEP_WIDTH, 120, stars, _key(328, 40, 0.82)))
    yield _step("substrate1_forIndivid_1", 180, _globe(108, 112))
    yield _step("substrate1_forIndivid_0", 180, _globe(108, 112), done=True)
    yield _step("substrate2_0", 340, well(98, 134, 460, 62), _pencil(130, 161))
    stars = twinkles((150, 250, 10), (190, 200, 14), (470, 204, 10), (500, 262, 14))
    yield _step("substrate2_1", 340, stars, _key(328, 228, 1.7), done=True)
    yield _step("substrate3_forIndivid_0", 160)
    yield Picture(f"{KEY_ENTRY}/line_for_substrate2.png", 440, 56, line("M6 53H426", YELLOW.base, 3))
    done = line(circle(24, 24, 21.5), WHITE, 3, fill=GREEN.shade), place(24, 24, marks.TICK, scale=0.55)
    yield Picture(f"{KEY_ENTRY}/complete.png", 48, 48, done)
    brick = Paint(RED.shade, mix(RED.shade, INK, 0.3), RED.base)
    yield from button_pair(f"{KEY_ENTRY}/Roll_black_Button", 480, 80, brick, radius=20, rim=0)


def _tray(width, height, *details):
    """A panel that rises from below, and so has no lower edge."""
    return panel(width, height + 40, *details)


def _keyboard():
    yield Picture(f"{KEYBOARD}/keyboard_layer_bg.png", 840, 334, _tray(840, 334))
    yield Picture(f"{KEYBOARD}/editBox_display.png", 700, 110, _tray(700, 110, well(122, 14, 458, 62)))
    yield from key_pair(f"{KEYBOARD}/leterbatton", 66, 66)
    yield from key_pair(f"{KEYBOARD}/remove", 110, 66, place(0, 0, marks.BACKSPACE, scale=1.15))
    yield from button_pair(f"{KEYBOARD}/OkButton", 80, 70, GREEN, marks.TICK, radius=18, rim=0)
    yield from button_pair(f"{KEYBOARD}/NoButton", 80, 70, RED, marks.CROSS, radius=18, rim=0)


def _rain_cloud(x, y):
    cloud = "M-36 22C-62 22 -62 -12 -38 -12C-36 -40 6 -46 16 -20C34 -30 46 -16 44 -6C64 -2 60 22 40 22Z"
    drops = line("M-24 33l-3 8M2 33l-3 8M28 33l-3 8", SKY.base, 5)
    return place(x, y, solid(cloud, STEEL, depth=7, width=FINE), face(0, -1, 48), drops)


def outputs():
    yield from _key_entry()
    yield from _keyboard()
    yield Picture("hd/brand/backgroundBrand.png", 720, 480, panel(720, 480, _rain_cloud(360, 402), radius=36, band=82))
    stars = twinkles((44, 48, 13), (72, 110, 7), (46, 170, 10), (600, 32, 7), (634, 186, 10))
    yield Picture("hd/substrate.png", 676, 220, panel(676, 220, stars, radius=44))
    veil = gradient(rect(0, 0, 1138, 640), (0.55, WELL, 0.72), (0.85, WELL, 0.96))
    yield Picture("hd/bgLoading.png", 1138, 640, veil)
