"""Soft props for backdrops: pale, without outlines, lit from the top left.

A prop that stands takes the point under its foot; one that floats takes its middle.
"""

import random

from kit import Picture
from kit.palette import *
from kit.svg import *

WIDTH, HEIGHT = 1422, 640


def soft(paint, amount=0.3, toward=WHITE):
    """A paint of the palette, faded for the distance."""
    return Paint(*(mix(tone, toward, amount) for tone in paint))


LEAF = Paint("#7bcb83", "#62b877", "#a3de98")
PINE = Paint("#62b896", "#4ea487", "#8fd2b0")
GRASS = Paint("#a9df93", "#8fd183", "#c8eca9")
WOOD = soft(BROWN, 0.15)
ROAD = Paint("#c4bed6", "#b3accb", "#d3cee2")
SUNLIGHT = "#ffe88c"
PETALS = (WHITE, soft(PINK).base, SUNLIGHT, soft(VIOLET).base, soft(RED).base)


def backdrop(name, *layers):
    """A picture that fills the widest screen."""
    return Picture(name, WIDTH, HEIGHT, layers)


def modelled(outline, paint, *details, depth=8):
    """The kit's `solid` without its outline."""
    lit = place(-depth * 0.6, -depth, fill(outline, paint.base))
    return join(fill(outline, paint.shade), clip(outline, lit, details))


def scatter(seed, count, left, top, right, bottom):
    """`count` spots strewn evenly from left to right, each (x, y, a number from 0 to 1 to vary it by)."""
    chance = random.Random(seed).random
    step = (right - left) / count
    return [
        (left + step * (i + 0.15 + 0.7 * chance()), top + (bottom - top) * ((i * 0.618 + chance() * 0.3) % 1), chance())
        for i in range(count)
    ]


def pick(choices, share):
    return choices[int(share * len(choices))]


# The sky


def sky(*colours, horizon=HEIGHT):
    """Fills the picture; the colours run from its top down to the horizon."""
    stops = [(i / (len(colours) - 1), colour) for i, colour in enumerate(colours)]
    return gradient(rect(0, 0, WIDTH, HEIGHT), *stops, end=(0, horizon / HEIGHT))


def halo(x, y, radius, colour, opacity=0.7):
    return glow(circle(x, y, radius), (0, colour, opacity), (0.45, colour, opacity * 0.55), (1, colour, 0))


def sunburst(x, y, count, turn=0):
    """The outline of rays from (x, y) to beyond the picture, as wide as the gaps between them."""
    step = 360 / count
    middles = (turn + i * step for i in range(count))
    return join(polygon([(x, y), polar(x, y, WIDTH, a - step / 4), polar(x, y, WIDTH, a + step / 4)]) for a in middles)


def sun(x, y, radius=46, colour=SUNLIGHT):
    """A dozing sun."""
    feature = mix(colour, ORANGE.shade, 0.6)
    rays = [place(0, 0, fill(rect(-4.5, -78, 9, 19, 4.5), colour), rotate=a) for a in range(15, 360, 30)]
    return place(
        x,
        y,
        halo(0, 0, 150, "#fffbe0"),
        group(rays, opacity=0.85),
        fill(circle(0, 0, 50), colour),
        [fill(ellipse(side * 29, 11, 9, 6), RED.light, opacity=0.75) for side in (-1, 1)],
        line("M-26-4q8-10 16 0M10-4q8-10 16 0M-11 14q11 12 22 0", feature, 3.6),
        scale=radius / 50,
    )


def cloud(x, y, scale=1, colour=WHITE, shade="#dff0fc"):
    """About 170 by 70; a negative scale turns it round."""
    outline = "M-66 28a21 21 0 0 1-1-42a26 26 0 0 1 24-7a35 35 0 0 1 66-2a25 25 0 0 1 38 15a18 18 0 0 1 8 36Z"
    return place(x, y, modelled(outline, Paint(colour, shade, colour), depth=8), scale=(scale, abs(scale)))


def cloud_bank(y, seed, colour=WHITE, opacity=0.5):
    """Heaped cloud all along the horizon at y."""
    spots = scatter(seed, 19, -40, y - 30, WIDTH + 40, y + 20)
    heaps = join(circle(x, top, 42 + 34 * size) for x, top, size in spots)
    return fill(heaps + rect(0, y, WIDTH, 120), colour, opacity=opacity)


def rainbow(x, y, radius, band=11, opacity=0.6):
    """The upper half of a ring about (x, y)."""
    radii = {paint: radius - i * band for i, paint in enumerate((RED, ORANGE, YELLOW, GREEN, SKY, VIOLET))}
    arcs = [line(f"M{x - r} {y}a{r} {r} 0 0 1 {2 * r} 0", soft(paint).base, band + 0.6) for paint, r in radii.items()]
    return group(arcs, opacity=opacity)


def bird(x, y, scale=1, colour=WHITE):
    return place(x, y, line("M-15-3q9-8 15 3q6-11 15-5", colour, 3.2), scale=scale)


def sparkle(x, y, radius, colour=WHITE, **attributes):
    outline = "M0-10Q1.6-1.6 10 0Q1.6 1.6 0 10Q-1.6 1.6-10 0Q-1.6-1.6 0-10Z"
    return place(x, y, fill(outline, colour), scale=radius / 10, **attributes)


# The land


def skyline(points, bottom=HEIGHT):
    """The outline of land that rolls through the points, each a crest or a dip, from left to right."""
    curves = (
        f"C{x0 + (x1 - x0) * 0.42:g} {y0:g} {x1 - (x1 - x0) * 0.42:g} {y1:g} {x1:g} {y1:g}"
        for (x0, y0), (x1, y1) in zip(points, points[1:])
    )
    return f"M{points[0][0]:g} {bottom:g}V{points[0][1]:g}{''.join(curves)}V{bottom:g}Z"


def hills(points, paint, *details, bottom=HEIGHT):
    """Rolling land with a lit crest; the details are clipped to it."""
    outline = skyline(points, bottom)
    return join(fill(outline, paint.light), clip(outline, place(0, 6, fill(outline, paint.base)), details))


def strip(top, height, colour, **attributes):
    """A band across the whole picture."""
    return fill(rect(0, top, WIDTH, height), colour, **attributes)


def dashes(y, colour=WHITE, length=70, width=7, opacity=0.7):
    """A road's broken line."""
    return line(f"M20 {y}H{WIDTH}", colour, width, stroke_dasharray=f"{length} {length * 0.85:g}", opacity=opacity)


def _standing(x, y, scale, reach, *parts):
    """Sets the parts on the ground, over a shadow that spreads `reach` each way."""
    return place(x, y, fill(ellipse(reach * 0.2, 0, reach, 4.5), INK, opacity=0.07), parts, scale=scale)


# Plants


def tree(x, y, scale=1, leaf=LEAF, fruit=None, wood=WOOD):
    """A round tree about 125 high."""
    crown = join(circle(*puff) for puff in ((-27, -62, 25), (28, -63, 25), (-14, -93, 29), (16, -92, 27), (0, -62, 27)))
    fruits = [(-32, -66), (-8, -84), (22, -98), (30, -64), (-22, -104), (8, -62)] if fruit else []
    return _standing(
        x,
        y,
        scale,
        34,
        modelled(crown, leaf, line("M-34-96q4-15 19-18M-44-66q2-8 8-12", leaf.light, 4.5), depth=10),
        fill("M-9 1Q-4-14-4-34L-17-50L-14-53L-2-42L0-58H3L4-38L15-48L18-45L5-29Q5-12 10 1Z", wood.base),
        [fill(circle(*spot, 4.6), fruit) for spot in fruits],
    )


def poplar(x, y, scale=1, leaf=LEAF, wood=WOOD):
    """A slim tree about 125 high."""
    crown = "M0-126C14-118 24-76 24-50C24-30 14-20 0-20S-24-30-24-50C-24-76-14-118 0-126Z"
    branches = line("M0 0V-70M0-34l10-11M0-48l-9-10", wood.base, 4)
    return _standing(x, y, scale, 18, modelled(crown, leaf, line("M-14-72q3-22 10-36", leaf.light, 4)), branches)


def fir(x, y, scale=1, leaf=PINE, snow=None):
    """About 125 high; `snow` is the colour that lies on its boughs."""

    def bough(top, bottom, half):
        outline = polygon([(0, top), (half, bottom), (-half, bottom)], 8)
        hem = bottom - 17
        cap = fill(f"M-48 {top}V{hem}" + "q8 11 16 0" * 6 + f"V{top}Z", snow) if snow else None
        return fill(outline, leaf.base) + clip(outline, fill(rect(4, top, half, 70), leaf.shade), cap)

    boughs = [bough(-76, -12, 42), bough(-102, -44, 34), bough(-130, -76, 25)]
    return _standing(x, y, scale, 30, fill(rect(-5, -16, 10, 17, 2), WOOD.base), boughs)


def bush(x, y, scale=1, leaf=LEAF, blossom=None):
    """About 80 by 38."""
    outline = "M-38 0a15 15 0 0 1 13-24a21 21 0 0 1 39-3a17 17 0 0 1 24 27Z"
    spots = [(-24, -12), (-8, -27), (4, -12), (23, -17)] if blossom else []
    dots = [fill(circle(*spot, 3.2), blossom) for spot in spots]
    return place(x, y, modelled(outline, leaf, line("M-18-27q4-7 11-8", leaf.light, 3.5), dots, depth=6), scale=scale)


def tuft(x, y, scale=1, colour=GRASS.shade):
    return place(x, y, fill("M-7 0Q-8-8-13-13Q-5-11-3-5Q-3-14 1-19Q4-12 3-5Q6-11 13-12Q8-7 7 0Z", colour), scale=scale)


def flower(x, y, scale=1, petal=WHITE, heart=YELLOW.base):
    """About 30 high."""
    petals = join(circle(*polar(0, -21, 6, a), 4.4) for a in range(0, 360, 72))
    stem = line("M0 0V-18", LEAF.shade, 2.2), fill("M0-2q1-9 10-8q-2 8-10 8Z", LEAF.shade)
    return place(x, y, stem, fill(petals, petal), fill(circle(0, -21, 3.5), heart), scale=scale)


# Buildings


def window(x, y, width, height, glass=GLASS.base, frame=WHITE):
    """Four panes about (x, y)."""
    bars = f"M{x:g} {y - height / 2:g}v{height:g}M{x - width / 2:g} {y:g}h{width:g}"
    return line(rect(x - width / 2, y - height / 2, width, height, 2), frame, 2.6, fill=glass) + line(bars, frame, 1.6)


def arch(x, y, width, height):
    """The outline of a round-headed door whose sill is at (x, y)."""
    r = width / 2
    return f"M{x - r:g} {y:g}v{r - height:g}a{r:g} {r:g} 0 0 1 {width:g} 0v{height - r:g}Z"


def house(x, y, scale=1, wall=CREAM, roof=soft(RED), glass=GLASS.base):
    """A cottage about 120 wide and 95 high, its gable to the left."""
    tiles = line("M-2-70h44M6-59h44", roof.light, 2, stroke_dasharray="7 6", opacity=0.7)
    return _standing(
        x,
        y,
        scale,
        62,
        fill(rect(22, -97, 12, 24, 1), wall.shade),
        fill(rect(20, -99, 16, 5, 2), roof.shade),
        fill(rect(0, -50, 54, 50), wall.shade),
        fill(polygon([(-52, 0), (-52, -48), (-23, -82), (6, -48), (6, 0)]), wall.base),
        fill(polygon([(-23, -85), (38, -85), (64, -45), (9, -45)], 4), roof.base),
        tiles,
        line("M-57-45L-23-83L10-46", roof.shade, 6.5),
        fill(arch(-23, 0, 19, 32), roof.shade),
        fill(circle(-18, -15, 1.6), WHITE),
        line(circle(-23, -53, 6.5), WHITE, 2.4, fill=glass),
        window(30, -25, 22, 18, glass),
    )


def fence(left, right, y, height=26, colour=WHITE):
    width = height * 0.26
    posts = join(arch(x, y, width, height) for x in range(left, right + 1, round(height * 0.6)))
    rails = f"M{left} {y - height * 0.28:g}H{right}M{left} {y - height * 0.66:g}H{right}"
    return line(rails, colour, width * 0.45) + fill(posts, colour)


def bunting(left, right, y, sag, paints, size=26, cord=WHITE):
    """Flags on a cord that hangs `sag` deep between two points at height y."""
    count = round((right - left) / (size * 1.15))
    pennant = polygon([(-size / 2, 0, 0), (size / 2, 0, 0), (0, size * 1.2)], 4)

    def flag(index):
        along = (index + 0.5) / count
        tilt = 229 * sag * (1 - 2 * along) / (right - left)
        cloth = fill(pennant, paints[index % len(paints)].base)
        return place(left + (right - left) * along, y + 4 * sag * along * (1 - along), cloth, rotate=tilt)

    swag = f"M{left:g} {y:g}Q{(left + right) / 2:g} {y + 2 * sag:g} {right:g} {y:g}"
    return join(map(flag, range(count)), line(swag, cord, size * 0.1))
