"""SVG as functions that return markup. y runs down from a picture's top left corner.

Outlines (`rect`, `circle`, `polygon`, ...) are path data, which `fill`, `line` and the kit's
`solid` turn into markup. Keyword arguments become attributes: `stroke_width` is `stroke-width`.
"""

import hashlib
import math
from xml.sax.saxutils import escape


def _value(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def join(*children):
    """One piece of markup from strings and nested iterables of them; None is skipped."""
    return "".join(child if isinstance(child, str) else join(*child) for child in children if child)


def element(tag, *children, **attributes):
    listed = "".join(
        f' {name.rstrip("_").replace("_", "-")}="{_value(value)}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{listed}>{join(*children)}</{tag}>"


def _defined(tag, *children, **attributes):
    """A definition and its reference. The id comes from the content, so copies never clash."""
    name = "d" + hashlib.sha1(element(tag, *children, **attributes).encode()).hexdigest()[:10]
    return element(tag, *children, id=name, **attributes), f"url(#{name})"


# Outlines


def ellipse(x, y, rx, ry):
    arc = f"a{rx:g} {ry:g} 0 1 1"
    return f"M{x - rx:g} {y:g}{arc} {2 * rx:g} 0{arc} {-2 * rx:g} 0Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def rect(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    across, down, arc = width - 2 * r, height - 2 * r, f"a{r:g} {r:g} 0 0 1"
    return (
        f"M{x + r:g} {y:g}h{across:g}{arc} {r:g} {r:g}v{down:g}{arc} {-r:g} {r:g}"
        f"h{-across:g}{arc} {-r:g} {-r:g}v{-down:g}{arc} {r:g} {-r:g}Z"
    )


def polygon(points, radius=0):
    """A closed outline whose corners are rounded from `radius` away; a point may add its own."""

    def toward(corner, other):
        reach = corner[2] if len(corner) > 2 else radius
        share = min(0.5, reach / (math.dist(corner[:2], other[:2]) or 1))
        return " ".join(f"{corner[i] + (other[i] - corner[i]) * share:.2f}" for i in (0, 1))

    points = list(points)
    corners = (
        f"{toward(point, points[i - 1])}Q{point[0]:.2f} {point[1]:.2f} "
        f"{toward(point, points[(i + 1) % len(points)])}"
        for i, point in enumerate(points)
    )
    return "M" + "L".join(corners) + "Z"


def polar(x, y, radius, degrees):
    """The point `radius` from (x, y), `degrees` clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def star(x, y, radius, inner=0.52, tips=5, rounding=0.2):
    reaches = (radius, radius * inner) * tips
    return polygon((polar(x, y, r, 180 * i / tips) for i, r in enumerate(reaches)), radius * rounding)


# Marks


def fill(outline, colour, **attributes):
    return element("path", d=outline, fill=colour, **attributes)


def line(outline, colour, width, **attributes):
    style = dict(fill="none", stroke_linecap="round", stroke_linejoin="round") | attributes
    return element("path", d=outline, stroke=colour, stroke_width=width, **style)


def _stops(stops):
    """Each stop is (offset, colour) or (offset, colour, opacity)."""
    return [
        element("stop", offset=offset, stop_color=colour, stop_opacity=rest[0] if rest else None)
        for offset, colour, *rest in stops
    ]


def gradient(outline, *stops, start=(0, 0), end=(0, 1), **attributes):
    """A linear gradient between two points given in fractions of the outline's box."""
    definition, paint = _defined("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1])
    return definition + fill(outline, paint, **attributes)


def glow(outline, *stops, **attributes):
    """A gradient from the middle of the outline's box to its edge."""
    definition, paint = _defined("radialGradient", _stops(stops))
    return definition + fill(outline, paint, **attributes)


def text(words, x, y, size, colour, **attributes):
    """Lettering centred on x, with its baseline at y."""
    style = dict(font_family="Comfortaa", font_weight="bold", text_anchor="middle") | attributes
    return element("text", escape(words), x=x, y=y, font_size=size, fill=colour, **style)


# Arrangement


def group(*children, **attributes):
    return element("g", *children, **attributes)


def place(x, y, *children, scale=1, rotate=0, **attributes):
    """Moves the children's origin to (x, y). `scale` may be a pair; `rotate` is clockwise."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return group(*children, transform=f"translate({x:g} {y:g})rotate({rotate:g})scale({sx:g} {sy:g})", **attributes)


def clip(outline, *children):
    definition, reference = _defined("clipPath", element("path", d=outline))
    return definition + group(*children, clip_path=reference)
