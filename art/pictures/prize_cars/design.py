"""What describes a prize car. Points lie on the body's canvas, where the car faces right."""

from typing import Callable, NamedTuple

from kit import Paint

WIDTH, HEIGHT = 680, 340


class Axle(NamedTuple):
    """The place and size of a wheel, which stands on the canvas's bottom edge."""

    x: int
    diameter: int

    @property
    def radius(self):
        return self.diameter / 2

    @property
    def y(self):
        return HEIGHT - self.radius


class Livery(NamedTuple):
    """One body's looks: its paint, a pattern in the accent, and the trim of its roof, wings or mudguards."""

    paint: Paint
    pattern: Callable
    accent: Paint
    trim: Paint


class Car(NamedTuple):
    """`body` draws the car in a livery. Each emblem becomes a badge, `badge_size` across.

    An ornament is drawn standing on the origin, at most 220 wide and 100 high, and needs a level `ornament_at`.
    """

    key: str
    body: Callable
    liveries: list
    back: Axle
    front: Axle
    emblems: list
    badge_at: tuple
    badge_size: int = 84
    ornaments: tuple = ()
    ornament_at: tuple = (0, 0)
