"""The buttons that the screens share, and the link buttons of the settings."""

from kit import *

from ..rewards import smiling_star
from ..trophy import trophy
from . import marks
from .controls import button_pair

SWITCHED_OFF = Paint(STEEL.shade, mix(STEEL.shade, INK, 0.22), STEEL.base)


def _small(name, paint, mark):
    return button_pair(name, 90, 90, paint, mark)


def _large(name, paint, mark):
    return button_pair(name, 140, 140, paint, mark, rim=5)


def _link(name, paint, mark):
    """Links lead out of the game, so they have a shape of their own."""
    return button_pair(f"hd/socialButtons/{name}", 140, 140, paint, mark, radius=34, rim=5)


def outputs():
    frames_and_files = [
        *_small("Left", ORANGE, marks.BACK),
        *_small("Play", GREEN, marks.PLAY),
        *_small("Replay", SKY, marks.AGAIN),
        *_small("Exit2", RED, marks.CROSS),
    ]
    leave, leave_pressed = _small("btnExit", RED, marks.DOOR)
    frames = [
        *_small("Right", ORANGE, marks.FORWARD),
        *_small("Settings", VIOLET, marks.GEAR),
        leave.renamed("btnExit.png"),
        leave_pressed.renamed("btnExitPressed.png"),
        *_large("Unmute", GREEN, marks.SOUND_ON),
        *_large("Mute", SWITCHED_OFF, marks.SOUND_OFF),
        *_large("Cup", SKY, trophy(0, 3, 66)),
        *button_pair("OkButton", 140, 70, GREEN, place(0, 0, marks.TICK, scale=1.2), rim=3),
        *button_pair("NoButton", 140, 70, RED, place(0, 0, marks.CROSS, scale=1.1), rim=3),
    ]
    files = [
        *_large("Accelerometer_On", GREEN, marks.TILT_ON),
        *_large("Accelerometer_Off", SWITCHED_OFF, marks.TILT_OFF),
        *button_pair("Tryagain", 80, 80, GREEN, marks.AGAIN, rim=3),
        *button_pair("Restore", 80, 80, ORANGE, marks.UNDO, rim=3),
    ]
    yield Sheet("hd/buttons/Buttons", frames_and_files + frames)
    for picture in frames_and_files + files:
        yield picture.renamed(f"hd/buttons/{picture.name}")

    yield from _link("facebook", BLUE, marks.FRIENDS)
    yield from _link("twitter", TEAL, marks.CHAT)
    yield from _link("vk", PINK, marks.HEART)
    yield from _link("rating", VIOLET, smiling_star(0, 2, 35))
