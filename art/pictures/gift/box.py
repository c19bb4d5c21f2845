"""The gift box and its wrapping, drawn about the middle of its foot."""

import math

from kit.palette import *
from kit.parts import *
from kit.svg import *

PAPER, RIBBON = RED, YELLOW
DEPTH = (56, -34)  # From a front corner to the one behind it.
BODY = (-160, -192, 104, 0)  # The left, top, right and bottom of the front.
LID = (-172, -236, 116, -178)
MIDDLE = -28  # Of the front.
KNOT = (0, -262)
RIP = (MIDDLE, -70)  # Where all the tears meet.


def behind(x, y, share=1):
    return x + DEPTH[0] * share, y + DEPTH[1] * share


def _outline(edges):
    left, top, right, bottom = edges
    back = behind(left, top), behind(right, top), behind(right, bottom)
    return polygon([(left, bottom), (left, top), *back, (right, bottom)], 12)


def _top(edges):
    left, top, right, _ = edges
    return polygon([(left, top), behind(left, top), behind(right, top), (right, top, 0)], 10)


def _block(edges, paint, *details):
    """A cuboid with a lit top and a shaded side; the details are clipped to it."""
    left, top, right, bottom = edges
    side = polygon([(right, top), behind(right, top), behind(right, bottom), (right, bottom)])
    faces = (
        details,
        fill(_top(edges), WHITE, opacity=0.3),
        fill(side + rect(left, bottom - 13, right - left, 13), mix(paint.shade, INK, 0.08), opacity=0.6),
        line(f"M{left} {top}H{right}V{bottom}M{right} {top}l{DEPTH[0]} {DEPTH[1]}", INK, FINE),
    )
    outline = _outline(edges)
    return join(fill(outline, paint.base), clip(outline, faces), line(outline, INK, OUTLINE))


def _body(paint, *details):
    return _block(BODY, paint, details, shine("M-145-150v44M-145-88v2"))


def _lid(paint, *details):
    return _block(LID, paint, details, shine("M-157-206v-15h40"))


def _lid_shadow(paint):
    return fill(polygon([(-160, -192), (160, -226), (160, -196), (104, -162), (-160, -162)]), paint.shade)


def rim(*blocks):
    """The white edge that sets the box off from the room."""
    return join(line(_outline(edges), WHITE, OUTLINE + 12) for edges in blocks)


# The bare box


def _face(mood):
    """`mood` is "smiling", "straining" or "laughing"."""
    cheeks = [fill(ellipse(side * 80, 36, 21, 13), PINK.base) for side in (-1, 1)]
    grin = "M-36 42Q0 52 36 42C34 92-34 92-36 42Z"
    tongue = clip(grin, fill(ellipse(0, 80, 22, 16), RED.base))
    open_mouth = fill(grin, INK), tongue, line(grin, INK, 5)
    features = {
        "smiling": (eyes(0, -2, 36, (0.05, 0.1)), smile(0, 52, 66, 7)),
        "straining": (line("M-50-16l32 18l-34 14M50-16l-32 18l34 14", INK, 8), smile(0, 54, 40, 7)),
        "laughing": (eyes(0, -4, 37, (0.05, -0.5)), open_mouth),
    }
    return place(MIDDLE, -110, cheeks, features[mood])


def bare_lid():
    return _lid(YELLOW, fill(join(star(x, -210, 14) for x in range(-84, 100, 52)), ORANGE.shade))


def bare(mood="smiling"):
    return join(rim(BODY, LID), _body(SKY, _lid_shadow(SKY), _face(mood)), bare_lid())


def lidless(mood):
    """The open box, full of light."""
    mouth = _top(BODY)
    light = gradient(mouth, (0, YELLOW.base), (1, WHITE))
    return join(_body(SKY, _face(mood)), light, line(mouth, INK, OUTLINE))


# The paper


def _print():
    def motif(column, row):
        x, y = -186 + column * 52 + row % 2 * 26, -290 + row * 42
        return star(x, y, 13) if (column + row) % 2 else circle(x, y, 6.5)

    return fill(join(motif(column, row) for column in range(8) for row in range(8)), CREAM.base)


def _papered(torn_edge=None):
    return _body(PAPER, _lid_shadow(PAPER), _print(), torn_edge) + _lid(PAPER, place(14, 0, _print()), torn_edge)


def _tear(end):
    """A ragged line of points from the rip to `end`."""
    length = math.dist(RIP, end)
    steps = round(length / 17)
    dx, dy = ((b - a) / length for a, b in zip(RIP, end))

    def point(step):
        along = length * step / steps
        aside = (-1) ** step * (5 + step * 7 % 5) if 1 < step < steps else 0
        return RIP[0] + dx * along - dy * aside, RIP[1] + dy * along + dx * aside

    return [point(step) for step in range(steps + 1)]


# Scrap k lies between tear k and the next, and covers these corners of the box.
TEARS = [_tear(end) for end in ((160, -142), (-4, -270), (-160, -118), (-12, 0), (160, -142))]
CORNERS = [[(172, -270)], [(-116, -270), (-172, -236)], [(-160, 0)], [(104, 0), (160, -34)]]


def _paper_from(first):
    """The paper that is left when the scraps before `first` have gone."""
    edge = [point for k in range(first, len(CORNERS)) for point in (TEARS[k][-1], *CORNERS[k])] + [TEARS[-1][-1]]
    beyond = [(2 * x - RIP[0], 2 * y - RIP[1]) for x, y in edge]
    remainder = polygon(TEARS[first] + beyond + TEARS[-1][::-1])
    torn = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in TEARS[first][::-1] + TEARS[-1])
    inked = clip(_outline(BODY) + _outline(LID), line(torn, INK, FINE))
    return clip(remainder, _papered(line(torn, WHITE, 17))) + inked


def scrap(index, face_up):
    """A loose scrap of paper, lying where it was torn from."""
    outline = polygon(TEARS[index] + [(*corner, 30) for corner in CORNERS[index]] + TEARS[index + 1][:0:-1])
    side = [fill(outline, PAPER.base), _print()] if face_up else fill(outline, PAPER.light)
    return clip(outline, side, line(outline, WHITE, 17)) + line(outline, INK, 5)


# The ribbon


def _ribbon():
    left, right = MIDDLE - 24, MIDDLE + 24
    over_top = polygon([(left, -236), behind(left, -236), behind(right, -236), (right, -236)])
    side = polygon([behind(104, -180, 0.3), behind(104, -180, 0.75), behind(104, 0, 0.75), behind(104, 0, 0.3)])
    lid_side = polygon([behind(116, y, share) for y, share in ((-236, 0.3), (-236, 0.75), (-178, 0.75), (-178, 0.3))])
    across = polygon([behind(x, -236, share) for x, share in ((-172, 0.3), (-172, 0.75), (116, 0.75), (116, 0.3))])
    return join(
        flat(side, RIBBON.shade),
        flat(lid_side, RIBBON.shade),
        flat(across, RIBBON.base),
        flat(over_top, RIBBON.base),
        flat(rect(left, -178, 48, 178), RIBBON.base, 5),
        fill(rect(left + 2.5, -176, 43, 14), RIBBON.shade),
        flat(rect(left - 2, -236, 52, 58), RIBBON.base, 5),
        line(f"M{left + 12}-150V-16M{left + 10}-224v34", RIBBON.light, 7),
    )


def loose_ribbon(phase):
    """The ribbon rippling through the air, about its middle."""

    def point(y, aside):
        """The point `aside` to the right of the ribbon's middle line at height y."""
        angle = y / 36 + phase
        return polar(30 * math.sin(angle), y, aside, 90 - math.degrees(math.atan(30 / 36 * math.cos(angle))))

    heights = range(-136, 137, 8)
    left, right = [point(y, -21) for y in heights], [point(y, 21) for y in reversed(heights)]
    outline = polygon([*left, point(120, 0), *right, point(-120, 0)], 3)
    gleam = "M" + "L".join("{:.1f} {:.1f}".format(*point(y, -8)) for y in heights[4:-4])
    return solid(outline, RIBBON, line(gleam, RIBBON.light, 6), width=5)


def bow():
    """About its knot."""
    tail = solid("M4 0C40-4 78 8 106 44L78 44L76 70C58 36 30 22 0 18Z", RIBBON, width=5)
    hollow = flat("M22-2C46-26 84-34 98-20C92-2 56 4 22-2Z", ORANGE.shade)
    loop = solid("M6-6C24-70 92-112 118-76C140-42 116 14 8 10Z", RIBBON, hollow, shine("M48-52Q72-78 96-76"))
    return join(
        solid("M-8-8C-62-72-26-98 0-98S62-72 8-8Z", RIBBON, line("M0-24v-34", RIBBON.shade, 7)),
        [place(0, 0, tail, loop, scale=(side, 1)) for side in (-1, 1)],
        solid(rect(-25, -24, 50, 46, 18), RIBBON, shine("M-13-4q0-8 9-9", 6), depth=8),
    )


def wrapped(taps=0, bow_scale=1):
    """The gift after so many taps: the first takes the bow, the second the ribbon, the next four the paper."""
    if taps > 2:
        return bare() + (_paper_from(taps - 2) if taps - 2 < len(CORNERS) else "")
    return join(
        rim(BODY, LID),
        place(*KNOT, silhouette(bow(), WHITE, 6), scale=bow_scale) if taps == 0 else None,
        _papered(),
        _ribbon() if taps < 2 else None,
        place(*KNOT, bow(), scale=bow_scale) if taps == 0 else None,
    )
