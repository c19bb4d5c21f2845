"""Quiet backdrops for the screens whose own things fill them."""

from kit import *
from pictures.scenery import *


def scallops(y, radius):
    """The outline of everything above a scalloped hem that hangs from y, centred on the picture."""
    count = WIDTH // (2 * radius) + 2
    hem = f"a{radius} {radius * 0.6:g} 0 0 0 {2 * radius} 0" * count
    return f"M{WIDTH / 2 - count * radius:g} 0V{y}{hem}V0Z"


def picnic_cloth():
    """Gingham under the cards, and a plain band behind the row of numerals."""
    check = soft(TEAL, 0.2).base
    warp = join(rect(x, 0, 48, HEIGHT) for x in range(15, WIDTH, 96))
    weft = join(rect(0, y, WIDTH, 48) for y in range(16, HEIGHT, 96))
    return join(
        sky("#e9faf4", "#dcf5ee"),
        [fill(threads, check, opacity=0.16) for threads in (warp, weft)],
        place(0, 6, fill(scallops(146, 24), TEAL.shade, opacity=0.18)),
        gradient(scallops(146, 24), (0, "#ffeec9"), (1, "#fffaec")),
        line(f"M0 10H{WIDTH}M0 142H{WIDTH}", ORANGE.light, 3, stroke_dasharray="12 12"),
    )


def fairground():
    flags = [soft(paint, 0.2) for paint in RAINBOW]
    return join(
        sky("#a9dcff", "#d9e6ff", "#ffeaf2"),
        fill(sunburst(WIDTH / 2, 700, 30), WHITE, opacity=0.2),
        [sparkle(x, y, 6 + 8 * size, opacity=0.8) for x, y, size in scatter(4, 24, 0, 110, WIDTH, 500)],
        cloud_bank(560, 2, opacity=0.6),
        hills([(0, 560), (300, 590), (760, 566), (1150, 592), (1422, 562)], soft(GRASS, 0.3)),
        hills([(0, 612), (420, 598), (950, 614), (1422, 596)], GRASS),
        [flower(x, y, 0.8, pick(PETALS, share)) for x, y, share in scatter(7, 22, 0, 622, WIDTH, 640)],
        [bunting(left, left + 474, 2, 40, flags, 34) for left in (0, 474, 948)],
    )


def open_sky():
    """Its white foot carries the loading labels."""
    return join(
        sky("#9edcff", "#cdeeff", "#f1faff"),
        [sparkle(x, y, 5 + 7 * size, opacity=0.8) for x, y, size in scatter(1, 22, 0, 20, WIDTH, 460)],
        [cloud(*spot) for spot in ((130, 130, 1.1), (340, 330, -0.7), (1090, 110, -0.8), (1300, 320, 1))],
        cloud_bank(540, 5),
        cloud_bank(596, 8, opacity=1),
    )


def confetti_paper():
    marks = (
        fill(star(0, 0, 13), YELLOW.base),
        line(circle(0, 0, 8), SKY.base, 4),
        fill(polygon([(0, -12), (12, 9), (-12, 9)], 5), GREEN.base),
        fill(circle(0, 0, 7), PINK.base),
    )
    printed = [
        place(column * 90 + row % 2 * 45, row * 64, marks[(column + row * 2) % 4], rotate=column * 50 + row * 23)
        for row in range(11)
        for column in range(17)
    ]
    return join(sky("#fffaf0", "#fff4e2"), group(printed, opacity=0.2))


def outputs():
    yield backdrop("Cards/card_BG.jpg", picnic_cloth())
    yield backdrop("hd/brand/BG.jpg", fairground())
    yield backdrop("hd/DefaultBrand.jpg", open_sky())
    yield backdrop("hd/BG_for_Brand.jpg", confetti_paper())
    yield Picture("hd/BG_1.png", 16, 16, fill(rect(0, 0, 16, 16), SKY.light))  # Preloaded, but never shown.
