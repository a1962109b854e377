"""A place seen from afar: sky, horizon and skyline."""

import random

from parts.scenery import nature
from parts.scenery.sketch import haze
from parts.style import circle, ellipse, group, lighter, mix, path, rect

CLOUD = nature.cloud()


def sky(stage, place, width, horizon):
    k = width / 1080
    clouds = ((150, 0.3, 1), (560, 0.42, 0.7), (930, 0.24, 1.1), (780, 0.56, 0.55), (300, 0.6, 0.6))
    return "".join([
        rect(0, 0, width, horizon + 2, fill=place.sky),
        *(circle(830 * k, horizon * 0.36, r, "#fffbe0", opacity=o) for r, o in ((150, 0.14), (105, 0.2), (64, 0.75))),
        group(*(stage.show(CLOUD, x * k, horizon * y, size) for x, y, size in clouds), opacity=0.7),
    ])


def hills(width, y, rise, colour, bottom):
    """Two rolling hills; a negative rise puts the higher one on the right."""
    left, right = (rise, rise * 0.55) if rise > 0 else (-rise * 0.55, -rise)
    d = f"M0 {y - left * 0.5}Q{width * 0.2} {y - left * 1.5} {width * 0.5} {y - abs(rise) * 0.3}"
    return path(f"{d}Q{width * 0.8} {y - right * 1.6} {width} {y - right * 0.5}V{bottom}H0Z", colour)


def distance(stage, place, width, horizon):
    count, far = len(place.distance), mix(place.ground[0], place.sky[1], 0.4)
    size = 1.42 if count == 1 else 1.3
    things = (stage.show(s, width * (i + 0.5) / count, horizon - 30, size) for i, s in enumerate(place.distance))
    return "".join([
        *things,
        haze(place.sky[1], horizon - 420, horizon, width, 0.6),
        hills(width, horizon, -90 if count else -230, far, horizon + 4),
        hills(width, horizon, 56 if count else 140, place.ground[0], horizon + 4),
    ])


def skyline(stage, place, width, horizon):
    """The landmarks on the horizon, among the place's own houses and trees."""
    rng = random.Random(place.name)
    houses = (stage.show(rng.choice(place.houses), x, horizon - 22, 0.72) for x in range(60, width, 170))
    sights = (stage.show(s, x, horizon - (330 if size < 0 else 6), abs(size)) for s, x, size in place.skyline)
    trees = (stage.show(rng.choice(place.trees), x + rng.randint(-20, 20), horizon + 8, rng.uniform(0.6, 0.9))
             for x in range(10, width, 118))
    return "".join([*houses, *sights, *trees])


def flakes(place, width, height, count):
    """Petals, leaves or snow in the air."""
    rng = random.Random(count)
    return "".join(
        group(ellipse(0, 0, 6, 4.5, lighter(place.flakes, rng.choice((0, 0.2)))), x=rng.randrange(width),
              y=rng.randrange(height), rotate=rng.randrange(180), scale=rng.choice((0.6, 0.8, 1.1)))
        for _ in range(count if place.flakes else 0)
    )
