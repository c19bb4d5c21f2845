"""The parts that give every picture the same hand. Light comes from the top left."""

import re

from .palette import CREAM, INK, TYRE, WHITE, YELLOW
from .svg import circle, clip, ellipse, fill, group, join, line, place, polar, rect

OUTLINE = 6
FINE = 4


def solid(outline, paint, *details, depth=10, width=OUTLINE):
    """A thing with a body: colour, a shade `depth` deep along its lower right, and an ink outline.

    The details (stripes, panels, highlights) are clipped to it and lie under the outline.
    """
    lit = place(-depth * 0.4, -depth, fill(outline, paint.base))
    return join(fill(outline, paint.shade), clip(outline, lit, details), line(outline, INK, width))


def flat(outline, colour, width=FINE):
    """A small part: one colour and an ink outline."""
    return line(outline, INK, width, fill=colour)


def shine(outline, width=8):
    return line(outline, WHITE, width, opacity=0.55)


def silhouette(markup, colour, grow):
    """The markup's whole shape in one colour, `grow` larger all round (in each path's own units)."""

    def recolour(match):
        attributes = dict(re.findall(r'([\w-]+)="([^"]*)"', match[0]))
        width = float(attributes.get("stroke-width", 0)) + 2 * grow
        return line(attributes["d"], colour, width, fill="none" if attributes.get("fill") == "none" else colour)[:-7]

    return re.sub(r"<path [^>]*fill=[^>]*>", recolour, markup)


def sticker(*children, rim=6, shadow=0):
    """Sets a thing off from any backdrop with a white rim, and a shadow `shadow` below it."""
    markup = join(*children)
    under = place(0, shadow, silhouette(markup, INK, rim), opacity=0.2) if shadow else None
    return join(under, silhouette(markup, WHITE, rim), markup)


def eye(x, y, size=20, look=(0.3, 0.1)):
    """One eye, `size` from its middle to its top; `look` runs from -1 to 1 on each axis."""
    px, py = x + look[0] * size * 0.6, y + look[1] * size * 0.7
    return join(
        flat(ellipse(x, y, size * 0.8, size), WHITE, min(FINE, size * 0.22)),
        fill(circle(px, py, size * 0.46), INK),
        fill(circle(px + size * 0.16, py - size * 0.18, size * 0.16), WHITE),
    )


def eyes(x, y, size=20, look=(0.3, 0.1)):
    """A pair of eyes that touch at (x, y)."""
    return eye(x - size * 0.76, y - size * 0.06, size, look) + eye(x + size * 0.76, y + size * 0.06, size * 0.92, look)


def smile(x, y, width, stroke=FINE):
    return line(f"M{x - width / 2:g} {y:g}q{width / 2:g} {width * 0.5:g} {width:g} 0", INK, stroke)


def face(x, y, size):
    """A small friendly face about `size` wide, for things that are not vehicles."""
    features = [
        [
            fill(ellipse(side * 42, 14, 11, 7), "#ff6f8e", opacity=0.5),
            fill(ellipse(side * 25, -6, 8.5, 11), INK),
            fill(circle(side * 25 + 2.5, -10, 3.4), WHITE),
        ]
        for side in (-1, 1)
    ]
    return place(x, y, features, smile(0, 13, 28, 6), scale=size / 100)


def wheel(x, y, diameter, hub=None, rim=CREAM, cap=YELLOW):
    """An opaque wheel, evenly lit so that it can spin. `hub` replaces the bolts; it is drawn
    about the origin in a wheel of radius 50, whose rim has radius 28."""
    tread = [place(0, 0, fill(rect(-3, -44, 6, 8, 3), TYRE.light), rotate=a) for a in range(0, 360, 30)]
    bolts = [fill(circle(*polar(0, 0, 17, a), 3.6), rim.shade) for a in range(0, 360, 72)]
    disc = group(
        flat(circle(0, 0, 47.5), TYRE.base, 5),
        tread,
        flat(circle(0, 0, 28), rim.base),
        hub or [bolts, flat(circle(0, 0, 7.5), cap.base, 3.5)],
    )
    return place(x, y, disc, scale=diameter / 100)
