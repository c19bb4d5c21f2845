"""What every counting vehicle has in common: its wheels, its white rim and its files."""

from dataclasses import dataclass

from kit import INK, Picture, circle, fill, join, place, sticker, wheel

RIM = 5


@dataclass
class Wheels:
    """Like wheels at `axles` along a vehicle. `size` is their picture's, `height` that of their hubs."""

    name: str
    size: int
    axles: tuple
    height: float
    style: dict

    @property
    def radius(self):
        """Leaves room for the white rim under the tyre."""
        return self.height - RIM

    def draw(self, x, y):
        return wheel(x, y, 2 * self.radius, **self.style)

    def picture(self):
        return Picture(self.name, self.size, self.size, self.draw(self.size / 2, self.size / 2))


@dataclass
class Vehicle:
    """The body is drawn with y running from its roof to the ground, `height` below.

    The `canvas` may be taller than that: the room on top puts the vehicle in its lane in level 3.
    """

    name: str
    canvas: tuple
    height: int
    wheels: Wheels
    closeup: int = 0

    @property
    def hubs(self):
        return [(x, self.height - self.wheels.height) for x in self.wheels.axles]

    def discs(self, grow=0):
        """The outline of all the wheels, `grow` larger."""
        return "".join(circle(x, y, self.wheels.radius + grow) for x, y in self.hubs)

    def assemble(self, *body):
        return join(sticker(fill(self.discs(), INK), body, rim=RIM), (self.wheels.draw(*hub) for hub in self.hubs))

    def standing(self, x, y, markup, scale=1, rotate=0):
        """The drawn vehicle with the middle of its footing at (x, y)."""
        return place(x, y, place(-self.canvas[0] / 2, -self.height, markup), scale=scale, rotate=rotate)

    def pictures(self, markup, *pieces):
        """The vehicle itself, then its wheel and any loose pieces, which the game seeks in two folders."""
        width, height = self.canvas
        yield Picture(f"hd/{self.name}", width, height, place(0, height - self.height, markup), self.closeup)
        for part in (self.wheels.picture(), *pieces):
            yield from (part.renamed(f"{folder}/{part.name}") for folder in ("hd", "hd/Wheels"))
