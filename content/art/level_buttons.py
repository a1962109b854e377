"""What stands on a map: the level buttons, the marker over the newest one, clouds and trains."""

from parts import food, props
from parts.cast import COOK
from parts.cat_head import head
from parts.finish import BLUE, GOLD, GREEN, NIGHT, ORANGE, PINK, PURPLE, RED, SNOW, TEAL, WOOD, oval, slab, solid
from parts.picture import Picture
from parts.scenery import town
from parts.scenery.sketch import Stage
from parts.style import OUTLINE, circle, darker, ellipse, group, line, mirrored, path, shine

LOCKED = ("#ddd7dc", "#a59ca8")
EAR = "M22-58Q44-82 60-80Q68-56 60-26Z"


def briefcase():
    return (
        line("M-16-22V-36H16V-22", 8)
        + solid(slab(-44, -24, 88, 62, 10), WOOD, 5, line("M-44 2H44", 4))
        + solid(slab(-8, -6, 16, 18, 4), GOLD, 4, depth=1)
    )


MODES = {  # the colour of an open button, and the emblem between its ears
    "classic": (BLUE, ""),
    "boss": (RED, props.crown()),
    "time": (TEAL, props.clock()),
    "business_cat": (NIGHT, briefcase()),
    "birthday": (("#ffa3c8", "#f0508f"), food.cake()),
    "honey": (ORANGE, food.honey()),
    "waffles": (PURPLE, food.waffle()),
}


def button(colours, rim, emblem, locked):
    """A cat's head, with room for the number in place of a face."""
    return group(
        ellipse(0, 62, 68, 22, OUTLINE, opacity=0.25),
        mirrored(solid(EAR, rim, 5), path("M38-56Q47-67 54-68Q57-58 55-46Z", LOCKED[1] if locked else PINK[1])),
        path(oval(0, 10, 72, 64), darker(rim[1], 0.3), 5),
        solid(oval(0, 0, 72, 64), rim, 5, depth=3),
        solid(oval(0, 0, 59, 51), colours, 4),
        shine("M-46-16Q-38-34-20-40", 6),
        group(emblem, y=-70, scale=0.62),
        group(props.lock(), x=54, y=46, scale=0.46) if locked else "",
        x=95,
        y=110,
    )


def marker():
    pin = "M0 88Q-12 66-26 56A62 62 0 1 1 26 56Q12 66 0 88Z"
    face = group(head(COOK, "joy"), y=10, scale=0.36)
    return group(solid(pin, SNOW, 5), circle(0, 0, 51, ("#bfeaff", "#7fcdf5")), face, x=80, y=88)


def cloud():
    billows = "M60 140C10 140 4 84 52 78C50 30 112 12 140 44C166 0 246 18 240 72C298 72 300 140 246 140Z"
    return path(billows, ("#ffffff", "#ffffff", "#dcecfb")) + line("M92 112Q116 126 142 112", 5, "#cfe2f5")


def train(name, sketch):
    stage = Stage()
    return Picture(f"map/{name}", 640, 130, stage.finish(stage.show(sketch, 320, 126, 1, 2.6)), pivot=(0.5, 0.03))


def pictures():
    cream = ("#fffaf0", "#ffdfa8")
    for mode, (colours, emblem) in MODES.items():
        states = {"open": (colours, cream), "locked": (LOCKED, ("#f4f0f2", "#cfc8d0")), "completed": (GREEN, GOLD)}
        for state, (face, rim) in states.items():
            body = button(face, rim, emblem, state == "locked")
            yield Picture(f"map/level_{mode}_{state}", 190, 220, body, density=1.25)
    yield Picture("map/marker", 160, 184, marker(), pivot=(0.5, 0.03), density=1.25)
    yield Picture("map/cloud", 300, 150, cloud())
    yield train("steam_train", town.steam_train())
    yield train("bullet_train", town.bullet_train())
