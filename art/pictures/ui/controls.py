"""What every button, key and panel is made of."""

from kit import *

KEY = Paint("#7264bd", "#51448f", "#a99ce6")
WELL = "#2a2149"


def button(width, height, paint, mark, pressed, radius=70, rim=4):
    """A cap that stands proud of its base; pressed, it sinks, darkens and lies in the shadow of its socket.

    The mark is drawn about the origin, to a scale on which the button is 100 high.
    """
    edge = min(4.5, 1.4 + height * 0.026)
    inset = rim + edge / 2 + (2 if rim else 0.5)
    w, h = width - 2 * inset, height - 2 * inset
    base = rect(inset, inset, w, h, radius)
    travel = min(8, height * 0.075)
    if pressed:
        side, colour = mix(paint.shade, INK, 0.5), mix(paint.shade, INK, 0.1)
    else:
        side, colour = paint.shade, paint.base
    bend = min(radius, h / 2)
    reach = bend - min(edge * 1.7, bend / 2)
    (x0, y0), (x1, y1) = (polar(inset + bend, inset + bend, reach, angle) for angle in (-72, -22))
    glint = line(f"M{x0:g} {y0:g}A{reach:g} {reach:g} 0 0 1 {x1:g} {y1:g}", paint.light, edge)
    cap = place(0, travel if pressed else -travel, fill(base, colour))
    middle = height / 2 + travel * (0.6 if pressed else -0.3)
    return join(
        place(0, 2, line(base, INK, edge + 2 * rim), opacity=0.2) if rim and not pressed else None,
        line(base, YELLOW.light if pressed else WHITE, edge + 2 * rim) if rim else None,
        fill(base, side),
        clip(base, cap, None if pressed else glint),
        line(base, INK, edge),
        place(width / 2, middle, mark, scale=height / 100 * (0.86 if pressed else 0.93)),
    )


def button_pair(name, width, height, paint, mark=None, pressed_paint=None, **shape):
    """The pictures `name`_0 and `name`_1: at rest and pressed."""
    return [
        Picture(f"{name}_{state}.png", width, height, button(width, height, colour, mark, state == 1, **shape))
        for state, colour in enumerate((paint, pressed_paint or paint))
    ]


def key_pair(name, width, height, mark=None):
    """A key lights up when pressed: a darker one would be lost in its panel."""
    return button_pair(name, width, height, KEY, mark, pressed_paint=SKY, radius=height * 0.22, rim=0)


def panel(width, height, *details, radius=26, band=0):
    """A dark plate for white text, with a darker band `band` high across its top."""
    outline = rect(5, 5, width - 10, height - 10, radius)
    return join(
        line(outline, WHITE, 10),
        gradient(outline, (0, mix(NIGHT.base, NIGHT.light, 0.25)), (1, NIGHT.base)),
        clip(outline, fill(rect(0, 0, width, band), NIGHT.shade) if band else None, details),
        line(outline, INK, FINE),
    )


def well(x, y, width, height):
    """A sunken field for typed text."""
    outline = rect(x, y, width, height, 14)
    return place(0, 2.5, fill(outline, NIGHT.light)) + fill(outline, WELL)


def twinkles(*spots):
    """Faint little stars for the empty corners of a panel; each spot is (x, y, radius)."""
    return [place(x, y, fill(star(0, 0, radius), NIGHT.light), rotate=(x + y) % 72) for x, y, radius in spots]
