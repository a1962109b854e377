"""The cities' maps. Roads, water and landmarks follow content/settings/maps; the rest is scattered round them."""

import math
import random

from parts.picture import Picture
from parts.scenery import landmarks, vista
from parts.scenery.layout import HORIZON, Area, Layout, polyline
from parts.scenery.places import all_places
from parts.scenery.sketch import Stage
from parts.style import darker, ellipse, group, lighter, line, mix, path, rect

EDGE = 2.6
ROAD_WIDTH = 88
PICTURE_NAMES = {
    "village": "village1_map_new_2048",
    "london": "london_new_map_2048",
    "new_york": "newyork_new_map_2048",
    "tokyo": "tokyo_new_map_2048",
    "village2": "village2_map_new_2048",
    "paris": "paris_new_map_2048",
    "pekin": "pekin_new_map_2048",
    "russia": "moscow_new_map_2048",
    "berlin": "berlin_new_map_2048",
    "bonus_city": "bonus_new_map_2048",
}


def stripe(points, width, colour, extra=""):
    return f'<path d="{polyline(points)}" fill="none" stroke="{colour}" stroke-width="{width}" {extra}/>'


def beside(points, offset):
    """The curve that runs parallel to this one."""
    result = []
    for i, (x, y) in enumerate(points):
        (x0, y0), (x1, y1) = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
        k = offset / math.hypot(x1 - x0, y1 - y0)
        result.append((x - (y1 - y0) * k, y + (x1 - x0) * k))
    return result


class MapPainter:
    def __init__(self, place, layout):
        self.place, self.layout = place, layout
        self.rng = random.Random(place.name)
        self.stage = Stage()
        self.clear = layout.kept_clear()  # nothing may cover this
        self.built = Area()  # nothing more may stand here
        self.standing = []
        self.squares = []

    def paint(self):
        place, layout = self.place, self.layout
        self.raise_landmarks()
        self.scatter(place.houses, 800 if place.paving else 240, (0.92, 1.05), self.is_town, paved=True)
        self.scatter(place.details, 190, (0.9, 1.1), lambda x, y: 120 < x < layout.width - 120)
        self.scatter(place.trees, 1700, (0.8, 1.2), lambda x, y: not self.is_town(x, y) or self.rng.random() < 0.3)
        self.scatter(place.details, 520, (0.8, 1), lambda x, y: True)
        self.launch_boats()
        return self.stage.finish(
            vista.sky(self.stage, place, layout.width, HORIZON),
            vista.distance(self.stage, place, layout.width, HORIZON),
            self.ground(),
            self.paving(),
            self.water(),
            self.road(),
            self.railway(),
            *(self.bridge(stretch) for stretch in layout.bridges()),
            group(*(ellipse(x + 6, y + 1, s.half_width * k * 0.9, 8 + s.half_width * k * 0.13, "#3d4a6b")
                    for y, x, s, k in self.standing if not layout.water.touches(x, y, x, y)), opacity=0.16),
            *(self.stage.show(s, x, y, k, EDGE) for y, x, s, k in sorted(self.standing, key=lambda thing: thing[:2])),
            vista.flakes(place, layout.width, layout.height, 260),
        )

    def is_town(self, x, y):
        phase = len(self.place.name)
        return math.sin(x / 260 + phase) + math.sin(y / 210 + x / 500 + phase * 2) > (-0.55 if self.place.paving else 0)

    def anywhere(self):
        return self.rng.uniform(0, self.layout.width), self.rng.uniform(HORIZON + 20, self.layout.height + 60)

    def raise_landmarks(self):
        for entry in self.layout.data["landmarks"]:
            sketch, x, y, size = getattr(landmarks, entry["name"])(), entry["x"], entry["y"], entry["scale"]
            half, height = sketch.half_width * size, sketch.height * size
            self.standing.append((y, x, sketch, size))
            self.clear.add_box(x - half * 0.85, y - min(height, 230) * 0.8, x + half * 0.85, y + 8)
            self.built.add_box(x - half * 0.75, y - height * 0.9, x + half * 0.75, y)
            if not self.layout.water.touches(x, y, x, y):
                self.squares.append((x, y - 10, half + 26, 62))

    def scatter(self, sketches, tries, sizes, suits, paved=False):
        """Offers spots to the sketches in turn, so that each is seen about as often as the others."""
        turn = 0
        for attempt in range(tries):
            (x, y), size = self.anywhere(), self.rng.uniform(*sizes)
            sketch = sketches[(turn + attempt // 40) % len(sketches)]
            half, height = sketch.half_width * size, sketch.height * size
            spread = 0.7 if sketch in self.place.trees else 1
            foot = (x - half * spread, y - min(height * 0.75 * spread, 120), x + half * spread, y)
            if not suits(x, y) or self.built.touches(*foot) or self.layout.water.touches(x - half, y - 30, x + half,
                                                                                         y + 14):
                continue
            if self.clear.touches(x - half * 0.8, y - height * 0.8, x + half * 0.8, y):
                continue
            turn += 1
            self.standing.append((y, x, sketch, size))
            self.built.add_box(*foot)
            if sketch in self.place.details and self.place.paving and half > 44:
                self.squares.append((x, y - 4, half + 20, 26))
            if paved:
                self.built.add_box(x - half * 0.7, y, x + half * 0.7, y + 40)
                self.squares.append((x, y - 8, half + 22, 50))

    def launch_boats(self):
        turn = 0
        for _ in range(900):
            (x, y), sketch = self.anywhere(), self.place.boats[turn % len(self.place.boats)]
            half = sketch.half_width
            room = (x - half - 36, y - sketch.height, x + half + 36, y + 24)
            afloat = self.layout.water.covers(x - half - 16, y - 44, x + half + 16, y + 40)
            if afloat and not self.clear.touches(*room) and not self.built.touches(*room):
                turn += 1
                self.standing.append((y, x, sketch, 1))
                self.built.add_box(*room)

    def ground(self):
        far, near = self.place.ground
        layers = [rect(0, HORIZON, self.layout.width, self.layout.height - HORIZON, fill=(far, near, far, near))]
        for i in range(70):
            (x, y), r = self.anywhere(), self.rng.randint(90, 230)
            tone = lighter(far, 0.35) if i % 2 else mix(near, "#3d7a8b", 0.16)
            layers.append(ellipse(round(x), round(y + r * 0.45), r, r * 0.45, tone, opacity=0.3))
        tufts = "".join("M{:.0f} {:.0f}l-5 -9m11 9v-13m6 13l5 -9".format(*self.anywhere()) for _ in range(520))
        return "".join(layers) + line(tufts, 3, mix(near, "#3d7a8b", 0.25), opacity=0.6)

    def paving(self):
        tone = self.place.paving or mix(self.place.road, self.place.ground[0], 0.5)
        lanes = "".join(self.lane(x, y + b - 14) for x, y, _, b in self.squares)
        layers = []
        for grow, colour in ((5, lighter(tone, 0.45)), (0, tone)):
            layers.append(line(lanes, (40 if self.place.paving else 22) + 2 * grow, colour))
            for x, y, a, b in self.squares:
                layers.append(rect(round(x - a - grow), round(y - b - grow), round(2 * (a + grow)), 2 * (b + grow), b,
                                   colour))
        return "".join(layers)

    def lane(self, x, y):
        """The way from a doorstep to the road, where that is near and on the same bank."""
        to_x, to_y = min(self.layout.road[::3], key=lambda point: math.dist(point, (x, y + 90)))
        wet = self.layout.water.touches(min(x, to_x), min(y, to_y), max(x, to_x), max(y, to_y))
        if wet or math.dist((x, y), (to_x, to_y)) > (380 if self.place.paving else 280):
            return ""
        return f"M{x:.0f} {y:.0f}Q{x:.0f} {max(y, to_y) + 20:.0f} {to_x:.0f} {to_y:.0f}"

    def water(self):
        colour, bank = self.place.water, self.place.paving or mix(self.place.road, self.place.ground[0], 0.2)
        rings = ((40, darker(bank, 0.14)), (33, lighter(bank, 0.25)), (6, darker(colour, 0.18)),
                 (0, lighter(colour, 0.4)),
                 (-20, lighter(colour, 0.14)), (-64, colour))
        layers = [stripe(course, width + grow, tone) for grow, tone in rings for course, width in self.layout.waters]
        spots = (self.anywhere() for _ in range(1300))
        ripples = "".join(f"M{x:.0f} {y:.0f}q9 8 18 0q9 8 18 0" for x, y in spots
                          if self.layout.water.covers(x - 26, y - 30, x + 62, y + 34))
        return "".join(layers) + line(ripples, 3.5, "#ffffff", opacity=0.55)

    def road(self):
        road, colour = self.layout.road, self.place.road
        layers = [
            group(stripe(road, ROAD_WIDTH + 22, "#3d4a6b"), y=7, opacity=0.18),
            stripe(road, ROAD_WIDTH + 22, darker(colour, 0.36)),
            stripe(road, ROAD_WIDTH + 16, lighter(colour, 0.55)),
            stripe(road, ROAD_WIDTH + 16, darker(colour, 0.14), 'stroke-dasharray="3 27" stroke-linecap="butt"'),
            stripe(road, ROAD_WIDTH - 4, darker(colour, 0.16)),
            stripe(road, ROAD_WIDTH - 10, colour),
        ]
        for offset, dashes in ((-25, "9 47 3 38"), (25, "4 41 10 52")):
            layers.append(stripe(beside(road, offset), 8, darker(colour, 0.09), f'stroke-dasharray="{dashes}"'))
        return "".join(layers) + stripe(road, 9, lighter(colour, 0.75), 'stroke-dasharray="14 22"')

    def railway(self):
        y, width = self.layout.railway, self.layout.width
        if not y:
            return ""
        sleepers = "".join(f"M{x} {y - 22}l-5 36" for x in range(0, width + 24, 24))
        rails = f"M0 {y - 15}H{width}M0 {y + 5}H{width}"
        bed = rect(0, y - 30, width, 52, fill="#cfc6bd")
        return bed + line(sleepers, 9, "#a57c5c") + line(rails, 7, "#6d6779") + line(rails, 2.5, "#e3e6f0")

    def bridge(self, stretch):
        colour, butt = self.place.bridge, 'stroke-linecap="butt"'
        layers = [
            group(stripe(stretch, ROAD_WIDTH + 36, "#27406b", butt), y=22, opacity=0.25),
            stripe(stretch, ROAD_WIDTH + 28, lighter(colour, 0.3), butt),
            stripe(stretch, ROAD_WIDTH + 28, darker(colour, 0.12), f'{butt} stroke-dasharray="3 17"'),
        ]
        for rail in (beside(stretch, side * (ROAD_WIDTH / 2 + 15)) for side in (-1, 1)):
            posts = "".join(f"M{x:.0f} {y + 3:.0f}v-24" for x, y in rail[::2] + rail[-1:])
            bar = polyline([(x, y - 14) for x, y in rail])
            layers += [line(polyline(rail), 13, darker(colour, 0.3)),
                       path(bar + posts, "none", 14, ink=darker(colour, 0.5)),
                       line(bar + posts, 9, colour)]
        return "".join(layers)


def pictures():
    for place in all_places():
        layout = Layout.load(place.name)
        yield Picture(f"maps/{PICTURE_NAMES[place.name]}", layout.width, layout.height,
                      MapPainter(place, layout).paint())
