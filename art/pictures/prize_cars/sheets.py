"""The sheets and lists from which the game assembles the prize cars, in full and in half size."""

import importlib
import pkgutil

from kit import *

from . import cars
from .design import HEIGHT, WIDTH
from .emblems import badge
from .wheels import WHEELS

RIM = 6
WHEEL_SIZE = 130
DOOR_WIDTH, DOOR_HEIGHT = 170, 110
HOOD_WIDTH, HOOD_HEIGHT = 240, 120
HOOD_FOOT = 12  # How far a hood's canvas reaches below the line its ornament stands on.
HOODLESS_KEY = "motoCar"
MOST_FRAMES = 9  # A prize's code has one figure for each part.


def all_cars():
    names = sorted(module.name for module in pkgutil.iter_modules(cars.__path__))
    return [importlib.import_module(f"{cars.__name__}.{name}").CAR for name in names]


def body(car, livery):
    """The body's white rim goes round the wheels too, as far as the ground."""
    rims = [fill(circle(axle.x, axle.y, axle.radius + RIM), WHITE) for axle in (car.back, car.front)]
    return rims, sticker(car.body(livery), rim=RIM)


def hood(ornament):
    """An ornament's white rim stops short of the bodywork, where it joins the body's own."""
    markup = join(ornament)
    above_body = rect(-HOOD_WIDTH / 2, -HOOD_HEIGHT, HOOD_WIDTH, HOOD_HEIGHT - OUTLINE / 2)
    return place(HOOD_WIDTH / 2, HOOD_HEIGHT - HOOD_FOOT, clip(above_body, silhouette(markup, WHITE, RIM)), markup)


def sheets(folder, name, stem, width, height, drawings):
    frames = [Picture(f"{stem}{i}.png", width, height, drawing) for i, drawing in enumerate(drawings)]
    if len(frames) > MOST_FRAMES:
        raise ValueError(f"{folder}/{name} has more than {MOST_FRAMES} frames")
    yield Sheet(f"hd/Parts/plists/{folder}/{name}", frames)
    small_frames = [frame.halved(f"small_{frame.name}") for frame in frames]
    yield Sheet(f"hd/SmallParts/plists/small_{folder}/small_{name}", small_frames)


def positions(car, scale):
    def point(x, y):
        return {"endX": f"{x * scale:g}", "endY": f"{(HEIGHT - y) * scale:g}"}

    entries = {
        "headwheel": point(car.front.x, car.front.y),
        "backwheel": point(car.back.x, car.back.y),
        "door": point(*car.badge_at),
        "hoodPoint": {"X": "0", "Y": "0"},
        "defaultFWheelScale": f"{car.front.diameter / WHEEL_SIZE:.4g}",
        "defaultBWheelScale": f"{car.back.diameter / WHEEL_SIZE:.4g}",
        "defaultFWheelZOrder": "2",
    }
    if car.key != HOODLESS_KEY:
        entries["hood"] = point(*car.ornament_at)
        entries["hoodAnchorPoint"] = {"X": "0.5", "Y": f"{HOOD_FOOT / HOOD_HEIGHT:g}"}
        entries["defaultHoodZOrder"] = "4"
    return entries


def car_outputs(car):
    key = car.key
    yield from sheets(key, "carBody", f"{key}_body", WIDTH, HEIGHT, [body(car, livery) for livery in car.liveries])

    middle = DOOR_WIDTH / 2, DOOR_HEIGHT / 2
    doors = [place(*middle, badge(emblem, i), scale=car.badge_size / 100) for i, emblem in enumerate(car.emblems)]
    yield from sheets(key, "carDoor", f"{key}_door", DOOR_WIDTH, DOOR_HEIGHT, doors)

    if key != HOODLESS_KEY:
        # The game needs a hood even of a car that shows none.
        hoods = [hood(ornament) for ornament in car.ornaments] or [""]
        yield from sheets(key, "carHood", f"{key}_hood", HOOD_WIDTH, HOOD_HEIGHT, hoods)

    yield PropertyList(f"hd/Parts/{key}_parts_positions.plist", positions(car, 1))
    yield PropertyList(f"hd/SmallParts/small_{key}_parts_positions.plist", positions(car, 0.5))


def outputs():
    fleet = all_cars()
    yield PropertyList("hd/Parts/carsList.plist", {car.key: car.key for car in fleet})
    wheels = [place(WHEEL_SIZE / 2, WHEEL_SIZE / 2, drawing, scale=WHEEL_SIZE / 100) for drawing in WHEELS]
    yield from sheets("wheels", "carWheel", "wheel", WHEEL_SIZE, WHEEL_SIZE, wheels)
    for car in fleet:
        yield from car_outputs(car)
