"""A dinosaur car with plates down its back."""

from kit import *

from .. import emblems, patterns
from ..design import Axle, Car, Livery
from ..parts import *

BACK, FRONT = Axle(214, 116), Axle(456, 116)
HULL = (
    "M20 130C50 190 100 196 134 160C170 110 220 88 290 88C360 88 400 116 432 140Q462 150 466 104"
    "C468 56 500 40 540 42Q580 44 596 66C650 64 668 90 666 122C662 170 606 176 566 178"
    "C584 230 580 296 540 296H140C60 290 14 220 20 130Z"
)
PLATES = (
    (62, 178, 24, 0.55),
    (116, 176, -26, 0.65),
    (166, 130, -42, 0.9),
    (226, 102, -20, 1.1),
    (298, 92, 2, 1.2),
    (368, 106, 24, 1),
    (420, 136, 26, 0.7),
)


def body(livery):
    def plate(x, y, tilt, size):
        corners = [(-32 * size, 12), (0, -62 * size, 20 * size), (32 * size, 12)]
        return place(x, y, solid(polygon(corners), livery.trim, depth=8), rotate=tilt)

    belly = fill("M680 116H590C520 120 520 200 520 300H680Z", mix(livery.paint.light, WHITE, 0.35))
    gleam = shine("M481 100Q483 78 494 66M610 80Q632 80 642 90", 7)
    return [
        [plate(*pose) for pose in PLATES],
        painted(HULL, livery, (20, 176, 520, 108), belly, gleam),
        window("M190 176C200 134 236 112 282 110V176Z", glint(250, 148)),
        window("M300 110C346 112 380 136 398 176H300Z", glint(338, 150)),
        eyes(548, 62, 29),
        fill(ellipse(642, 103, 4, 6), INK),
        grin(592, 136, 66),
        arch(BACK, livery.trim, 296),
        arch(FRONT, livery.trim, 296),
        headlamp(576, 240),
        bumper(540, 280, 64),
    ]


CAR = Car(
    key="bugattiCar",
    body=body,
    liveries=[
        Livery(GREEN, patterns.dots, FOREST, ORANGE),
        Livery(VIOLET, patterns.zigzag, YELLOW, GREEN),
        Livery(ORANGE, patterns.patches, BROWN, TEAL),
        Livery(SKY, patterns.waves, BLUE, YELLOW),
        Livery(RED, patterns.flames, YELLOW, YELLOW),
        Livery(PINK, patterns.hearts, CREAM, VIOLET),
    ],
    back=BACK,
    front=FRONT,
    emblems=[emblems.EGG, emblems.PAW, emblems.FLAME, emblems.APPLE],
    badge_at=(335, 232),
    badge_size=82,
)
