"""The little animals who play in the cards, the other games and the nursery's photos."""

import math
from typing import NamedTuple

from kit import *

BLUSH = "#ff6f8e"
HEAD = "M0 -56C40 -56 66 -28 68 8C69 40 38 54 0 54C-38 54 -69 40 -68 8C-66 -28 -40 -56 0 -56Z"
TORSO = "M-30 36H30C46 60 54 92 50 116C46 138 -46 138 -50 116C-54 92 -46 60 -30 36Z"
EDGE = 5


class Species(NamedTuple):
    """`ear` and `lining` are outlines on the right of the head; `snout` and `markings` are markup."""

    fur: Paint
    ear: str
    lining: str
    snout: str
    markings: str = ""
    skin: str = "#ffa3c4"


def mirrored(*children):
    """The children, and their mirror image across x = 0."""
    return join(children, place(0, 0, children, scale=(-1, 1)))


def _grin(y, lip):
    mouth = f"M-10 {y}Q0 {y + lip} 10 {y}C10 {y + 17} -10 {y + 17} -10 {y}Z"
    return flat(mouth, BLUSH, 3.2)


def _muzzle(nose):
    tip = flat("M-7 8Q0 4 7 8Q6 15 0 16Q-6 15 -7 8Z", nose, 3)
    return _grin(26, -5) + line("M0 16V22M-15 22Q-7 30 0 22Q7 30 15 22", INK, 3.2) + tip


BEAR = Species(
    BROWN,
    circle(48, -44, 22),
    circle(49, -45, 12),
    _muzzle(INK),
    fill(ellipse(0, 23, 27, 23), CREAM.base),
    CREAM.shade,
)
RABBIT = Species(
    Paint(WHITE, STEEL.base, WHITE),
    "M10 -46C2 -90 16 -128 36 -126C58 -122 56 -78 42 -40Z",
    "M22 -52C18 -84 24 -110 34 -110C44 -108 42 -78 33 -48Z",
    _muzzle(PINK.base),
)
CAT = Species(
    ORANGE,
    polygon([(14, -50), (62, -82, 14), (64, -14)]),
    polygon([(30, -46), (54, -64, 6), (55, -28)]),
    _muzzle(PINK.base) + mirrored(line("M58 12L78 8M58 22L77 25", INK, 3)),
    fill(ellipse(0, 34, 36, 28), CREAM.base) + line("M0 -56V-36M-16 -56L-14 -40M16 -56L14 -40", ORANGE.shade, 7),
)
PIG = Species(
    Paint("#ffbcd6", "#f79ac0", PINK.light),
    "M20 -50Q42 -78 70 -68Q76 -44 60 -22Z",
    "M36 -48Q46 -63 61 -59Q63 -46 56 -34Z",
    _grin(32, 3) + flat(ellipse(0, 13, 18, 13), PINK.base, 3.5) + mirrored(fill(ellipse(6, 13, 2.6, 4), INK)),
    skin=PINK.base,
)


def head(species):
    """A head about 140 wide, centred on the origin."""
    return join(
        mirrored(flat(species.ear, species.fur.base, EDGE), fill(species.lining, species.skin)),
        solid(HEAD, species.fur, species.markings, shine("M-50 -20Q-42 -38 -26 -43", 6), depth=8, width=EDGE),
        mirrored(fill(ellipse(45, 18, 11, 7.5), BLUSH, opacity=0.5), fill(ellipse(28, -3, 7, 9), INK)),
        [fill(circle(x + 2, -6.5, 2.8), WHITE) for x in (-28, 28)],
        species.snout,
    )


def _arm(paw, fur, sleeve):
    """Reaches from the nearer shoulder, and widens to a round paw."""
    x, y = math.copysign(30, paw[0]), 64
    length = math.dist((x, y), paw)
    arm = flat(f"M0 -12L{length:g} -14.5a14.5 14.5 0 0 1 0 29L0 12Z", fur.base, EDGE)
    cuff = flat(rect(-8, -16, length * 0.5 + 8, 32, 7), sleeve.base, EDGE) if sleeve else None
    return place(x, y, arm, cuff, rotate=math.degrees(math.atan2(paw[1] - y, paw[0] - x)))


def _sole(species):
    toes = "".join(circle(*polar(0, 4, 19, angle), 4) for angle in (-34, 0, 34))
    pads = fill(ellipse(0, 6, 12, 11) + toes, species.skin)
    return place(47, 122, solid(ellipse(0, 0, 24, 28), species.fur, pads, depth=6, width=EDGE), rotate=24)


def child(species, shirt, paws, held=None, grips=(), standing=False, tilt=0):
    """A whole animal with its head on the origin; it sits on y = 150 or stands on y = 172.

    Its arms reach to the points `paws`. `held` lies in front of it, and a paw closes over that at each of `grips`.
    """
    fur = species.fur
    leg = solid("M6 120H38V148C54 150 56 170 42 170H16Q6 170 6 160Z", fur, depth=6, width=EDGE)
    front = line("M-56 86H56M-56 110H56", shirt.light, 9) if shirt else fill(ellipse(0, 98, 29, 28), CREAM.base)
    return join(
        mirrored(leg) if standing else None,
        [_arm(paw, fur, shirt) for paw in paws],
        solid(TORSO, shirt or fur, front, width=EDGE),
        None if standing else mirrored(_sole(species)),
        place(0, 0, head(species), rotate=tilt),
        held,
        [flat(circle(*paw, 14.5), fur.base, EDGE) for paw in grips],
    )
