"""What a source hands to the build. Names are paths below the asset folder; sizes are points."""

import io
import math
import plistlib
import shutil
import subprocess
from dataclasses import dataclass, replace
from pathlib import Path

from PIL import Image

from .svg import element, join, place

DENSITIES = {1: "", 2: "@2x"}


def _save(image, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix == ".jpg":
        image.convert("RGB").save(path, quality=93, subsampling=0)
    else:
        image.save(path, compress_level=4)


def _twin(name, mark):
    path = Path(name)
    return str(path.with_stem(path.stem + mark))


@dataclass
class Picture:
    """A picture file, or a frame of a sheet. `closeup` is how much the game magnifies it, if it does."""

    name: str
    width: int
    height: int
    markup: str
    closeup: int = 0

    def __post_init__(self):
        self.markup = join(self.markup)

    def halved(self, name):
        return Picture(name, self.width // 2, self.height // 2, place(0, 0, self.markup, scale=0.5))

    def renamed(self, name):
        return replace(self, name=name)

    def svg(self):
        size = dict(width=self.width, height=self.height, viewBox=f"0 0 {self.width} {self.height}")
        return element("svg", self.markup, xmlns="http://www.w3.org/2000/svg", **size)

    def render(self, density):
        size = ["--width", str(self.width * density), "--height", str(self.height * density)]
        png = subprocess.run(["rsvg-convert", *size], input=self.svg().encode(), stdout=subprocess.PIPE, check=True)
        return Image.open(io.BytesIO(png.stdout)).convert("RGBA")

    def files(self):
        """Each file's name, with its pixels to the point."""
        zooms = {"": 1} | ({".closeup": self.closeup} if self.closeup else {})
        return {
            _twin(self.name, kind + mark): zoom * density
            for kind, zoom in zooms.items()
            for density, mark in DENSITIES.items()
        }

    def write(self, folder):
        for name, density in self.files().items():
            _save(self.render(density), folder / name)


@dataclass
class Sheet:
    """`name`.png and `name`.plist. Clear margins are cut from the texture; frames keep their size.

    `height` fixes the texture's height where the game measures it.
    """

    name: str
    frames: list
    height: int = 0

    GAP = 2

    def __post_init__(self):
        self.frames = list(self.frames)

    def files(self):
        return [f"{self.name}{mark}.png" for mark in DENSITIES.values()] + [f"{self.name}.plist"]

    def _painted_box(self, image):
        left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
        return max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height)

    def _pack(self, sizes):
        """Stacks the sizes in columns, widest first; gives their corners and the texture's size."""
        area = sum((w + self.GAP) * (h + self.GAP) for w, h in sizes)
        limit = self.height or max(math.isqrt(area), *(h for _, h in sizes))
        corners, x, y, right, bottom = {}, 0, 0, 0, 0
        for index, (w, h) in sorted(enumerate(sizes), key=lambda entry: -entry[1][0]):
            if y + h > limit:
                x, y = right + self.GAP, 0
            corners[index] = x, y
            right, bottom = max(right, x + w), max(bottom, y + h)
            y += h + self.GAP
        return [corners[index] for index in range(len(sizes))], (right, self.height or bottom)

    def write(self, folder):
        images = {density: [frame.render(density) for frame in self.frames] for density in DENSITIES}
        boxes = [self._painted_box(image) for image in images[1]]
        sizes = [(right - left, bottom - top) for left, top, right, bottom in boxes]
        corners, (width, height) = self._pack(sizes)

        for density, mark in DENSITIES.items():
            texture = Image.new("RGBA", (width * density, height * density))
            for image, box, (x, y) in zip(images[density], boxes, corners):
                texture.paste(image.crop([edge * density for edge in box]), (x * density, y * density))
            _save(texture, folder / f"{self.name}{mark}.png")

        frames = {
            frame.name: dict(
                x=x, y=y, width=w, height=h, left=box[0], top=box[1], fullWidth=frame.width, fullHeight=frame.height
            )
            for frame, box, (x, y), (w, h) in zip(self.frames, boxes, corners, sizes)
        }
        PropertyList(f"{self.name}.plist", {"frames": frames}).write(folder)


@dataclass
class PropertyList:
    name: str
    root: dict

    def files(self):
        return [self.name]

    def write(self, folder):
        (folder / self.name).parent.mkdir(parents=True, exist_ok=True)
        (folder / self.name).write_bytes(plistlib.dumps(self.root, sort_keys=False))


@dataclass
class Copy:
    """A file that is taken as it is."""

    name: str
    source: str

    def __repr__(self):
        return f"{self.name} from {self.source} of {Path(self.source).stat().st_mtime}"

    def files(self):
        return [self.name]

    def write(self, folder):
        (folder / self.name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(self.source, folder / self.name)
