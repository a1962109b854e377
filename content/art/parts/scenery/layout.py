"""A city's layout, read from the same file that the game reads, and the geometry that follows from it."""

import json
import math
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[3] / "settings" / "maps"
HORIZON = 640


def spline(points, closed=False, steps=10):
    """Points along a smooth curve that passes through the given ones."""
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    curve = []
    for corners in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (i / steps for i in range(steps)):
            curve.append(tuple(
                b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                for a, b, c, d in zip(*corners)
            ))
    return curve + [tuple(padded[-2])]


def polyline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


class Area:
    """A coarse set of places on the map."""

    CELL = 16

    def __init__(self):
        self.cells = set()

    def _box(self, left, top, right, bottom):
        columns = range(int(left // self.CELL), int(right // self.CELL) + 1)
        return ((i, j) for j in range(int(top // self.CELL), int(bottom // self.CELL) + 1) for i in columns)

    def add_box(self, *box):
        self.cells.update(self._box(*box))

    def add_disc(self, x, y, r):
        for dy in range(-int(r), int(r) + 1, self.CELL):
            half = math.sqrt(r * r - dy * dy)
            self.add_box(x - half, y + dy, x + half, y + dy)

    def touches(self, *box):
        return not self.cells.isdisjoint(self._box(*box))

    def covers(self, *box):
        return self.cells.issuperset(self._box(*box))


class Layout:
    """Positions are pixels of the map picture from its top left; a standing thing's position is its foot."""

    def __init__(self, data):
        self.data = data
        self.width, self.height = data["width"], data["height"]
        self.levels = [(level["x"], level["y"]) for level in data["levels"]]
        self.road = spline([*data["roadStart"], *self.levels, *data["roadEnd"]])
        self.waters = [(spline(water["course"], steps=16), water["width"]) for water in data["waters"]]
        self.railway = data.get("railway", {}).get("y")
        self.water = Area()
        for course, width in self.waters:
            for x, y in course:
                self.water.add_disc(x, y, width / 2 + 8)

    @classmethod
    def load(cls, name):
        return cls(json.loads((FOLDER / f"{name}.json").read_text()))

    def kept_clear(self):
        """The road, and wherever the game puts something of its own."""
        area = Area()
        for x, y in self.road[::2]:
            area.add_disc(x, y, 58)
        for x, y in self.levels:
            area.add_disc(x, y - 8, 84)
        if self.railway:
            area.add_box(0, self.railway - 64, self.width, self.railway + 20)
        for x, y in (*self.data["cats"], *self.data["spawnPoints"]):
            area.add_box(x - 40, y - 70, x + 40, y + 10)
        return area

    def bridges(self):
        """The stretches of road that cross water."""
        stretches = [[]]
        for x, y in self.road:
            if self.water.touches(x - 26, y - 26, x + 26, y + 26):
                stretches[-1].append((x, y))
            elif stretches[-1]:
                stretches.append([])
        return [stretch for stretch in stretches if len(stretch) > 2]
