#!/usr/bin/python3
"""Renders the sources under art/pictures into an asset folder, in parallel and only where changed.

A source is any module there with a function `outputs()` that yields the kit's outputs.
"""

import argparse
import hashlib
import importlib
import json
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

ART = Path(__file__).resolve().parent
sys.dont_write_bytecode = True


def collect(prefixes):
    for path in sorted((ART / "pictures").rglob("*.py")):
        name = ".".join(path.relative_to(ART / "pictures").with_suffix("").parts)
        if path.stem != "__init__" and name.startswith(tuple(prefixes)):
            yield from getattr(importlib.import_module(f"pictures.{name}"), "outputs", tuple)()


def write_svg(outputs, folder):
    for output in outputs:
        frames = getattr(output, "frames", None)
        for picture in frames or [output]:
            if hasattr(picture, "svg"):
                path = (folder / (output.name if frames else "") / picture.name).with_suffix(".svg")
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(picture.svg())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="the asset folder to fill")
    parser.add_argument("sources", nargs="*", default=[""], help="only these sources, as `vehicles` or `ui.buttons`")
    parser.add_argument("--svg", action="store_true", help="write SVG files in place of the assets")
    options = parser.parse_args()

    outputs = list(collect(options.sources))
    names = [output.name for output in outputs]
    if twice := sorted({name for name in names if names.count(name) > 1}):
        sys.exit(f"drawn twice: {', '.join(twice)}")
    if options.svg:
        return write_svg(outputs, options.folder)

    ledger = options.folder.with_name(options.folder.name + ".rendered.json")
    rendered = json.loads(ledger.read_text()) if ledger.exists() else {}
    writer = (ART / "kit" / "products.py").read_text()
    prints = {output.name: hashlib.sha1((writer + repr(output)).encode()).hexdigest() for output in outputs}
    stale = [
        output
        for output in outputs
        if rendered.get(output.name) != prints[output.name]
        or not all((options.folder / name).exists() for name in output.files())
    ]
    stale.sort(key=lambda output: -len(getattr(output, "frames", ())))  # The long jobs start first.

    with ProcessPoolExecutor() as pool:
        for job in [pool.submit(output.write, options.folder) for output in stale]:
            job.result()
    ledger.write_text(json.dumps(rendered | prints, indent=0))
    print(f"Rendered {len(stale)} of {len(outputs)} pictures, sheets and lists")


if __name__ == "__main__":
    main()
