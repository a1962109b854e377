"""What is seen behind the cats in a level, taller views of the same for whole screens, and the city thumbnails."""

import random

from parts import props
from parts.picture import Picture
from parts.scenery import vista
from parts.scenery.places import all_places
from parts.scenery.sketch import Stage
from parts.style import circle, clipped, darker, group, line, path, rect

WIDTH = 1080
HORIZON = 612
TALL_NAMES = {"village": "village", "london": "london", "new_york": "newyork", "tokyo": "tokyo",
              "village2": "maplevale", "paris": "paris", "pekin": "pekin", "russia": "moscow", "berlin": "berlin",
              "bonus_city": "funfair"}
# The names by which code asks for a city's backdrop, where they differ from the place's own.
BACKDROP_KEYS = {"new_york": "newyork", "russia": "moscow"}


def foreground(stage, place):
    """A road that widens towards the viewer, between trees that grow with it."""
    rng = random.Random(place.name)
    left_edge = f"M520 {HORIZON}C380 800 720 900 430 1250Q220 1520 120 1920"
    road = f"{left_edge}H960Q760 1560 800 1300C860 900 470 820 570 {HORIZON}Z"
    layers = [path(road, place.road, 10, ink=darker(place.road, 0.1))]
    for y in range(760, 2000, 130):
        size = 0.6 + (y - 700) / 750
        for side in (-1, 1):
            choices = place.houses if y < 1100 and rng.random() < 0.6 else place.trees
            layers.append(stage.show(rng.choice(choices), 540 + side * rng.randint(400, 520), y, size))
            if y < 1300:
                layers.append(stage.show(rng.choice(place.details), 540 + side * rng.randint(250, 300), y + 40,
                                         size * 0.7))
    return "".join(layers)


def backdrop(place, height):
    stage = Stage()
    return stage.finish(
        vista.sky(stage, place, WIDTH, HORIZON),
        vista.distance(stage, place, WIDTH, HORIZON),
        rect(0, HORIZON, WIDTH, height - HORIZON, fill=place.ground),
        vista.skyline(stage, place, WIDTH, HORIZON),
        foreground(stage, place) if height > 700 else "",
        vista.flakes(place, WIDTH, height, height // 14),
        rect(0, 0, WIDTH, height, fill=place.sky[1], opacity=0.16),
    )


def thumbnail(place):
    stage = Stage()
    emblem = place.skyline[-1][0]
    size = min(168 / emblem.height, 96 / emblem.half_width)
    view = clipped(
        circle(120, 120, 102, "#000"),
        rect(0, 0, 240, 200, fill=place.sky),
        stage.show(vista.CLOUD, 176, 96, 0.36),
        vista.hills(240, 190, 26, place.ground[1], 240),
        stage.show(place.trees[0], 40, 184, 0.42, 1.2),
        stage.show(place.trees[1], 202, 186, 0.42, 1.2),
        stage.show(emblem, 120, 198, size, 1.5),
    )
    return stage.finish(
        circle(120, 120, 114, ("#fffaf0", "#ffdfa8"), 6),
        view,
        circle(120, 120, 102, "none", 4),
        line("M38 76Q52 48 80 34", 6, "#ffffff", opacity=0.7),
    )


def pictures():
    veil = circle(120, 120, 102, "#3d2a4f", opacity=0.55)
    yield Picture("cities/locked", 240, 240, veil + group(props.lock(), x=120, y=120, scale=1.05))
    for place in all_places():
        key = f"back_{BACKDROP_KEYS.get(place.name, place.name)}"
        yield Picture(f"backgrounds/{place.name}", WIDTH, 700, backdrop(place, 700), keys=(key,))
        yield Picture(f"cities/{place.name}", 240, 240, thumbnail(place), density=1.7)
        if place.name in TALL_NAMES:
            yield Picture(f"mapbackgrounds/back_{TALL_NAMES[place.name]}", WIDTH, 1920, backdrop(place, 1920))
