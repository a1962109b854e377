#!/usr/bin/env python3
"""Rasterises the game's pictures and writes the index that the engine reads.

Every module under the art folder, outside parts/, has a pictures() function that yields Picture records.
Only pictures whose SVG changed since the last run are rasterised again.
"""

import argparse
import hashlib
import importlib
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path


def collect(source):
    sys.path.insert(0, str(source))
    pictures = {}
    owners = {}
    for file in sorted(source.rglob("*.py")):
        module = file.relative_to(source).with_suffix("").parts
        if module[0] == "parts":
            continue
        for picture in importlib.import_module(".".join(module)).pictures():
            if pictures.setdefault(picture.name, picture) is not picture:
                sys.exit(f"{file}: there is already a picture named {picture.name}")
            for name in (picture.name, *picture.keys):
                if owners.setdefault(name, picture.name) != picture.name:
                    sys.exit(f"{file}: {picture.name} and {owners[name]} both answer to {name}")
    return pictures


def rasterise(picture, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    width, height = (str(max(1, round(side * picture.density))) for side in (picture.width, picture.height))
    command = ["rsvg-convert", "--width", width, "--height", height, "--output", str(target)]
    result = subprocess.run(command, input=picture.svg(), text=True, capture_output=True, check=False)
    if result.returncode != 0:
        sys.exit(f"{picture.name}: {result.stderr.strip()}")


def describe(picture):
    return {
        "name": picture.name,
        "width": picture.width,
        "height": picture.height,
        "pivot": picture.pivot,
        "border": picture.border,
        "density": picture.density,
        "keys": list(picture.keys),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    args = parser.parse_args()
    sys.dont_write_bytecode = True

    pictures = collect(args.source)
    digests = {name: hashlib.sha1(f"{p.density}{p.svg()}".encode()).hexdigest() for name, p in pictures.items()}
    ledger = args.output / ".digests.json"
    built = json.loads(ledger.read_text()) if ledger.exists() else {}

    def png(name):
        return args.output / f"{name}.png"

    for name in built.keys() - pictures.keys():
        png(name).unlink(missing_ok=True)
    stale = [p for name, p in pictures.items() if built.get(name) != digests[name] or not png(name).exists()]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda picture: rasterise(picture, png(picture.name)), stale))

    args.output.mkdir(parents=True, exist_ok=True)
    ledger.write_text(json.dumps(digests))
    (args.output / "index.json").write_text(json.dumps({"sprites": [describe(p) for p in pictures.values()]}))


if __name__ == "__main__":
    main()
