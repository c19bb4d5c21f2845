"""The game's one palette."""

from typing import NamedTuple


class Paint(NamedTuple):
    """A colour with the tones that model it."""

    base: str
    shade: str
    light: str


def mix(colour, other, amount):
    """The colour that lies `amount` (0 to 1) of the way from one to the other."""
    pairs = ((int(colour[i : i + 2], 16), int(other[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


INK = "#3b2a4d"
WHITE = "#ffffff"

RED = Paint("#ff5a5f", "#d83d52", "#ffb3b0")
ORANGE = Paint("#ffa039", "#f07f1e", "#ffd39c")
YELLOW = Paint("#ffcf3a", "#f2a81f", "#ffeea6")
GREEN = Paint("#7ed957", "#4db549", "#cdf3b4")
FOREST = Paint("#36b073", "#238a5e", "#9fe2bb")
TEAL = Paint("#33d1bf", "#1ba8a4", "#aaf1e6")
SKY = Paint("#4cc7f2", "#2a9fd8", "#b9ebfc")
BLUE = Paint("#4f86f7", "#3a5fd0", "#b3cdff")
VIOLET = Paint("#a877f2", "#8253d1", "#dcc6ff")
PINK = Paint("#ff85c0", "#e65aa3", "#ffcde6")
BROWN = Paint("#c08a5b", "#99663f", "#e6c29b")
CREAM = Paint("#fff4de", "#ecd9b6", "#ffffff")
STEEL = Paint("#e4dff0", "#b9b1cf", "#ffffff")
GLASS = Paint("#bfe9ff", "#97d3f5", "#eaf8ff")
TYRE = Paint("#4b3d5c", "#3b2a4d", "#6d5f80")
NIGHT = Paint("#4a3d7a", "#372c5e", "#6f61a8")

# The colours of the numbers one to nine.
RAINBOW = (RED, ORANGE, YELLOW, GREEN, SKY, BLUE, VIOLET, PINK, FOREST)
