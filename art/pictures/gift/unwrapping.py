"""The gift's pictures and animations, from its arrival to its opening."""

import math

from kit import *
from pictures.gift import box
from pictures.scenery import HEIGHT, scatter, sparkle, sunburst

FOLDER = "hd/Prize/New"
FOOT = 150  # How far below the middle of the screen the box stands.

# The game raises the opening by a quarter of its texture's height, so its frames draw the box that much lower.
OPENING_TEXTURE_HEIGHT = 2040


def frame(name, *children, width=440, height=HEIGHT, lowered=0):
    return Picture(f"{name}.png", width, height, place(width / 2, height / 2 + FOOT + lowered, children))


def posed(markup, lift=0, stretch=1, tilt=0):
    """Lifts, leans and stretches the box, which grows thinner as it grows taller."""
    return place(0, -lift, markup, scale=(stretch**-0.6, stretch), rotate=tilt)


def twinkles(size):
    spots = (-152, -306, 28), (156, -322, 22), (70, -90, 26)
    return join(sparkle(x, y, r * size) + sparkle(x, y, r * size * 0.5, YELLOW.base) for x, y, r in spots)


# The arrival and the hop

# (lift, stretch, tilt, the bow's own stretch)
ARRIVAL = (
    (430, 1.1, 0, 1), (345, 1.12, 2, 1.05), (240, 1.14, 3, 1.1), (120, 1.16, 2, 1.15), (0, 1.06, 0, 1.2),
    (0, 0.8, 0, 0.85), (0, 0.86, 0, 0.68), (14, 1.06, -1, 0.8), (38, 1.06, -3, 1.05), (42, 1.01, -3, 1.16),
    (26, 1.02, -2, 1.14), (0, 0.98, 0, 1.04), (0, 0.92, 0, 0.86), (0, 1, 0, 0.92), (0, 1.02, 0, 1.05), (0, 1, 0, 1),
)

# (lift, stretch, tilt, mood)
HOP = (
    (0, 0.93, 0, "smiling"), (0, 0.8, 0, "straining"), (10, 1.1, 0, "straining"), (62, 1.16, -2, "laughing"),
    (102, 1.08, -5, "laughing"), (122, 0.99, -4, "laughing"), (116, 0.98, 2, "laughing"), (78, 1.06, 4, "laughing"),
    (18, 1.12, 2, "laughing"), (0, 0.82, 0, "straining"), (0, 0.95, 0, "smiling"), (0, 1, 0, "smiling"),
)


def arrival():
    for number, (lift, stretch, tilt, bow_stretch) in enumerate(ARRIVAL, 1):
        gift = posed(box.wrapped(bow_scale=(1, bow_stretch)), lift, stretch, tilt)
        left = len(ARRIVAL) - number
        yield frame(f"gift_appearance_{number}", gift, twinkles(math.sin(math.pi * left / 6)) if 0 < left < 6 else None)


def hop():
    for number, (*pose, mood) in enumerate(HOP, 1):
        yield frame(f"gift_jump_{number}", posed(box.bare(mood), *pose))


# What each tap tears off

FLIGHT_FRAMES = 14

# For each tap: the middle of what comes off, how far it flies sideways, how high it arcs and how far it drops.
FLIGHTS = (
    ((0, -290), 340, 60, 110),
    ((box.MIDDLE, -130), -330, 150, 20),
    ((70, -180), 290, 120, 60),
    ((-90, -180), -280, 120, 60),
    ((-90, -55), -280, 150, -10),
    ((65, -62), 290, 150, -10),
)


def loose_piece(tap, time):
    """What the tap takes off, `time` (0 to 1) into its flight, about its middle."""
    x, y = FLIGHTS[tap - 1][0]
    if tap == 1:
        return place(box.KNOT[0] - x, box.KNOT[1] - y, sticker(box.bow()))
    if tap == 2:
        return sticker(box.loose_ribbon(time * 11))
    turn = math.cos(time**1.5 * 2 * math.pi)  # Paper turns over as it flutters.
    scrap = place(-x, -y, box.scrap(tap - 3, face_up=turn > 0))
    return place(0, 0, scrap, scale=(1, math.copysign(max(abs(turn), 0.45), turn)))


def flight(tap):
    """The last frame stays on the screen, so it is clear."""
    (x, y), reach, arc, drop = FLIGHTS[tap - 1]
    for number in range(1, FLIGHT_FRAMES):
        time = number / FLIGHT_FRAMES
        travel = 1 - (1 - time) ** 1.8
        size = 1 - 0.6 * time
        burst = 60 + 70 * travel * size
        confetti = [
            place(*polar(0, 0, burst, 60 * i + tap * 25), fill(star(0, 0, 14 * size), paint.base), rotate=time * 200)
            for i, paint in enumerate(RAINBOW[1:7])
        ]
        piece = place(0, 0, loose_piece(tap, time), scale=size, rotate=math.copysign(130, reach) * time)
        height = 4 * arc * travel * (1 - travel) - drop * time**2
        flying = place(x + reach * travel, y - height, confetti, piece, opacity=min(1.0, 4 * (1 - time)))
        yield frame(f"piece{tap}_{number}", flying, width=960)
    yield frame(f"piece{tap}_{FLIGHT_FRAMES}", width=960)


# The opening

MOUTH = -209  # The height of the open box.

# (the box's stretch, how far the light lifts the lid, the lid's tilt)
STRAIN = ((0.97, 0, 0), (0.93, 24, -4), (0.88, 30, 5), (0.82, 38, -4))
# (the box's stretch, how far the lid has flown, the lid's tilt)
BURST = ((1.12, 84, -6), (1.06, 160, -12), (0.96, 245, -17))
SHINING_FRAMES = 13


def light(strength, time):
    """A fan of rays. It ends well short of the top of the screen, which stays in sight when the room slides away."""
    disc = ellipse(0, -22, 252, 192)
    # Yellow that thinned straight into the lilac wall would look grey, so it passes through pink.
    warmth = glow(disc, (0.3, YELLOW.light), (0.62, "#ffdf6b"), (0.8, "#ffc9a8", 0.8), (1, PINK.light, 0))
    beams = clip(sunburst(0, 0, 16, turn=time * 24), glow(disc, (0.7, WHITE, 0.9), (1, WHITE, 0)))
    core = glow(ellipse(0, -30, 180, 100), (0.4, WHITE), (1, WHITE, 0))
    return place(0, MOUTH + 30, warmth, beams, core, scale=strength)


def fountain(time):
    """Stars that well out of the box one after another, and glitter between them."""

    def thrown(index):
        age = time * 1.7 - index * 0.085
        if not 0 < age < 1.1:
            return None
        aim = (index * 0.618 % 1) * 2 - 1
        travel = 1 - (1 - age / 1.1) ** 2
        x, y = aim * (70 + 150 * travel), MOUTH - (168 - 95 * aim**2) * travel
        size = math.sin(math.pi * age / 1.1) ** 0.5
        shape = solid(star(0, 0, 25), RAINBOW[index % 8], depth=5, width=FINE)
        return place(x, y, shape, scale=size, rotate=aim * age * 160)

    glitter = [
        sparkle(x, y, 13 * abs(math.sin(time * 7 + share * 6)))
        for x, y, share in scatter(3, 10, -215, -380, 215, -270)
    ]
    return join(glitter, map(thrown, range(20)))


def flying_lid(lift, tilt):
    lid = place(0, -MOUTH, box.rim(box.LID), box.bare_lid())
    return place(0, MOUTH - lift, lid, rotate=tilt)


def opening_scenes():
    for stretch, lift, tilt in STRAIN:
        gift = box.rim(box.BODY), box.lidless("straining"), flying_lid(lift, tilt)
        yield posed(gift if lift else box.bare("straining"), stretch=stretch)

    count = len(BURST) + SHINING_FRAMES
    for step in range(count):
        time = (step + 1) / count
        stretch, *lid = BURST[step] if step < len(BURST) else (1,)
        gift = posed([box.rim(box.BODY), box.lidless("laughing")], stretch=stretch)
        spill = glow(ellipse(0, MOUTH * stretch - 12, 160, 36), (0.3, WHITE, 0.95), (1, WHITE, 0))
        rays = light(min(1, 0.72 + step * 0.07), time)
        yield rays, gift, spill, fountain(time), flying_lid(*lid) if lid else None


def opening():
    lowered = OPENING_TEXTURE_HEIGHT // 4
    for number, scene in enumerate(opening_scenes(), 1):
        in_sight = clip(rect(-260, -FOOT - HEIGHT / 2, 520, HEIGHT), scene)
        yield frame(f"gift_glow_{number}", in_sight, width=520, height=2 * (lowered + FOOT + 20), lowered=lowered)


def outputs():
    yield Sheet(f"{FOLDER}/GiftAppearanceAnimation", arrival())
    for tap in range(1, len(FLIGHTS) + 1):
        yield frame(f"{FOLDER}/gift{tap}", box.wrapped(tap), width=380, height=340)
        yield Sheet(f"{FOLDER}/Piece{tap}", flight(tap))
    yield Sheet(f"{FOLDER}/GiftJump", hop())
    yield Sheet(f"{FOLDER}/OpenBox", opening(), height=OPENING_TEXTURE_HEIGHT)
