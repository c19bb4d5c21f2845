"""The shadow under a vehicle, and the pictures that are preloaded but never shown."""

from kit import *

UNSHOWN = [*(f"car_{n}" for n in range(1, 6)), "wheel_1-2", "wheel_2-1", "wheel_4-1", "wheel_5-1", "truck_wheel"]


def outputs():
    shadow = glow(ellipse(130, 12, 130, 12), (0, INK, 0.36), (0.75, INK, 0.28), (1, INK, 0))
    yield Picture("hd/shadow_car.png", 260, 24, shadow)
    for name in UNSHOWN:
        yield Picture(f"hd/{name}.png", 16, 16, wheel(8, 8, 16))
