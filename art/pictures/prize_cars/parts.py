"""The fittings of the prize cars."""

from kit import *

CHEEK = "#ff6f8e"
DEPTH = 13


def painted(outline, livery, strip, *details):
    """Bodywork in a livery, whose pattern fills the strip (x, y, width, height)."""
    x, y, width, height = strip
    scale, accent = height / 100, livery.accent

    def pattern(paint):
        return place(x, y, livery.pattern(round(width / scale), paint), scale=scale)

    shaded = pattern(Paint(accent.shade, accent.shade, mix(accent.light, accent.shade, 0.5)))
    lit = place(-DEPTH * 0.4, -DEPTH, clip(outline, place(DEPTH * 0.4, DEPTH, pattern(accent))))
    return solid(outline, livery.paint, shaded, lit, details, depth=DEPTH)


def muzzle(x, y, livery):
    """A pale patch on the nose, which keeps the pattern off the smile."""
    return fill(ellipse(x, y, 78, 50), mix(livery.paint.light, WHITE, 0.35))


def piece(outline, paint, *details):
    """A small solid part."""
    return solid(outline, paint, details, depth=6, width=5)


def tube(outline, colour, width):
    return line(outline, INK, width + 2 * FINE + 1) + line(outline, colour, width)


def seam(outline):
    return line(outline, INK, FINE, opacity=0.45)


def window(outline, *inside):
    """Glass with whatever shows in it."""
    return solid(outline, GLASS, inside, depth=7, width=5)


def glint(x, y):
    return line(f"M{x - 16} {y + 15}l20 -30", WHITE, 9, opacity=0.8) + line(f"M{x + 4} {y + 13}l12 -18", WHITE, 5)


def arch(axle, paint, sill):
    """A mudguard over a dark wheel well, both ending at the height `sill`."""

    def dome(radius):
        return f"M{axle.x - radius:g} {sill}V{axle.y:g}a{radius:g} {radius:g} 0 0 1 {2 * radius:g} 0V{sill}Z"

    gleam = place(axle.x, axle.y, line(bow(axle.radius + 11, -52, -14), paint.light, 4))
    return flat(dome(axle.radius + 19), paint.base, 5), gleam, flat(dome(axle.radius + 3), NIGHT.shade, 5)


def bow(radius, start, end):
    """Less than half of a circle about the origin, between two angles clockwise from straight up."""
    (x1, y1), (x2, y2) = polar(0, 0, radius, start), polar(0, 0, radius, end)
    return f"M{x1:.2f} {y1:.2f}A{radius:g} {radius:g} 0 0 1 {x2:.2f} {y2:.2f}"


def mudguard(axle, paint, start, end, width):
    """A free-standing mudguard between two angles."""
    radius = axle.radius + 4 + width / 2
    gleam = line(bow(radius + 2, -48, -12), paint.light, 5)
    return place(axle.x, axle.y, tube(bow(radius, start, end), paint.base, width), gleam)


def bumper(x, y, width):
    return piece(rect(x, y, width, 26, 13), STEEL, line(f"M{x + 13} {y + 9}h{width * 0.35:g}", WHITE, 5))


def headlamp(x, y, size=19):
    return piece(ellipse(x, y, size * 0.78, size), YELLOW, fill(ellipse(x - 2, y - 5, size * 0.3, size * 0.4), WHITE))


def tail_lamp(x, y):
    return piece(rect(x - 9, y - 16, 18, 32, 8), ORANGE)


def grin(x, y, width=50):
    """An open smile, with a rosy cheek behind it."""
    mouth = "M-24 -10Q0 0 25 -6C24 24 -18 28 -24 -10Z"
    return place(
        x,
        y,
        fill(ellipse(-33, -18, 12, 9), CHEEK, opacity=0.6),
        fill(mouth, INK),
        clip(mouth, fill(ellipse(3, 18, 15, 11), CHEEK), fill("M-26 -14H28V-1Q0 6 -26 -4Z", WHITE)),
        line(mouth + "M-30 -6Q-26 -13 -19 -14", INK, FINE),
        scale=width / 50,
    )


def bead_eye(x, y):
    """The eye of a small animal."""
    return fill(ellipse(x, y, 4, 5), INK) + fill(circle(x + 1.2, y - 1.8, 1.5), WHITE)
