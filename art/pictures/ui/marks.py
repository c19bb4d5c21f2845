"""The marks on the buttons, each about the origin in a button 100 high."""

from kit import *

EDGE = 3


def _pen(track, width=10, colour=WHITE):
    return line(track, INK, width + 2 * EDGE) + line(track, colour, width)


def _shape(outline, colour=WHITE):
    return line(outline, INK, 2 * EDGE) + fill(outline, colour)


def _joined(*pieces):
    """White pieces under one outline."""
    return silhouette(join(pieces), INK, EDGE) + join(pieces)


def _tablet(tilt):
    car = [
        fill("M-11 4V0Q-11 -2 -7 -2Q-5 -8 0 -8Q5 -8 7 -2Q11 -2 11 1V4Z", RED.base),
        [fill(circle(x, 4.5, 2.8), INK) for x in (-6, 6)],
    ]
    screen = flat(rect(-17, -11, 34, 22, 2), GLASS.base, 1.6)
    return place(0, 0, _shape(rect(-23, -15, 46, 30, 5)), screen, car, rotate=tilt)


def _gear():
    teeth = ((19, -20), (27, -12), (27, 12), (19, 20))
    rim = polygon((polar(0, 0, reach, turn + offset) for turn in range(0, 360, 60) for reach, offset in teeth), 3)
    return _shape(rim) + flat(circle(0, 0, 8.5), VIOLET.shade, EDGE)


def _friend(x, y, scale):
    return place(x, y, _shape("M-15 22C-17 -2 17 -2 15 22Z"), _shape(circle(0, -9, 10)), scale=scale)


BACK = _pen("M20 0H-18M-3 -17L-20 0L-3 17")
FORWARD = place(0, 0, BACK, scale=(-1, 1))
PLAY = _shape(polygon([(-15, -25), (27, 0), (-15, 25)], 9))
CROSS = _pen("M-15 -15L15 15M15 -15L-15 15")
TICK = _pen("M-19 1L-6 14L20 -14")
GEAR = _gear()
AGAIN = _joined(
    line("M14 12A17 17 0 1 1 9 -13", WHITE, 8.5),
    fill(polygon([(20, -24), (23, 0), (-1, -3)], 3), WHITE),
)
UNDO = _joined(
    line("M-10 -10H7A14 14 0 0 1 7 18H-10", WHITE, 9),
    fill(polygon([(-27, -10), (-7, -26), (-7, 6)], 3), WHITE),
)
DOOR = _shape(rect(-16, -23, 32, 46, 5)) + fill(circle(7, 2, 3.5), INK)
BACKSPACE = _shape(polygon([(-44, 0), (-20, -24), (38, -24), (38, 24), (-20, 24)], 7)) + line(
    "M-3 -10L17 10M17 -10L-3 10", RED.shade, 7
)

SPEAKER = _shape(polygon([(-26, -10), (-15, -10), (2, -25), (2, 25), (-15, 10), (-26, 10)], 4))
SOUND_ON = SPEAKER + _pen("M11 -8Q16 0 11 8M20 -17Q31 0 20 17", 4.2)
SOUND_OFF = SPEAKER + _pen("M13 -7L27 7M27 -7L13 7", 5.5, RED.base)

SWING = _joined(line("M-4 -28Q10 -31 20 -23", WHITE, 3.4), fill(polygon([(27, -16), (15, -19), (24, -28)], 1), WHITE))
TILT_ON = place(0, 0, _tablet(-16), SWING, place(0, 0, SWING, rotate=180), scale=0.95)
TILT_OFF = place(-2, -3, _tablet(0)) + _pen("M10 8L23 21M23 8L10 21", 5.5, RED.base)

FRIENDS = _friend(13, -3, 0.85) + _friend(-9, 1, 1)
CHAT = _shape("M-12 -21H12Q26 -21 26 -7V0Q26 14 12 14H0L-15 26L-13 14Q-26 13 -26 0V-7Q-26 -21 -12 -21Z") + join(
    fill(circle(x, -3.5, 3.8), SKY.shade) for x in (-12, 0, 12)
)
HEART = _shape("M0 -12C6 -28 27 -23 27 -6C27 8 10 19 0 26C-10 19 -27 8 -27 -6C-27 -23 -6 -28 0 -12Z")
