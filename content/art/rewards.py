"""Rewards: sets of boosters, the hampers that picture an offer's kit, and the shelves of an opened fridge."""

from icons import fridge, infinite_heart
from parts import props
from parts.finish import GOLD, PINK, RED, SNOW, STEEL, TEAL, WHITE, WOOD, centred, oval, slab, solid
from parts.picture import Picture
from parts.style import circle, group, line, mirrored, path, rect, sparkle

# Where one, two or three things stand side by side: x, y, scale and tilt.
PLACES = {
    1: ((0, -14, 0.66, 0),),
    2: ((-19, -13, 0.52, -10), (19, -12, 0.52, 10)),
    3: ((0, -25, 0.46, 0), (-26, -7, 0.44, -14), (26, -6, 0.44, 14)),
}


def bunch(things):
    return "".join(group(thing, x=x, y=y, scale=scale, rotate=tilt)
                   for thing, (x, y, scale, tilt) in zip(things, PLACES[len(things)]))


def bow():
    loop = solid("M0 0C-8-12-21-12-21-1S-8 9 0 0Z", RED, 1.8, depth=2)
    return mirrored(path("M-2 1L-13 17L-7 16L-4 21L2 2Z", RED[1], 1.8), loop) + circle(0, 0, 4.6, RED, 1.8)


def hamper(things, with_goldfish=False):
    """A wicker basket with a bow. Goldfish spill at its foot."""
    weave = (line("M-44 24H44M-44 32H44M-44 40H44", 1.3, "#8f4e22")
             + "".join(line(f"M{x + 6 * (row % 2)} {16 + 8 * row}v8", 1.3, "#8f4e22")
                       for row in range(4) for x in range(-39, 40, 12)))
    lining = solid("M-41 13Q-47-2-33 1Q-26-9-14-2Q0-10 14-2Q26-9 33 1Q47-2 41 13Z", PINK, 2, depth=2)
    spill = ((-36, 40, -12), (-21, 44, 8), (37, 38, 14), (24, 44, -8)) if with_goldfish else ()
    return (
        lining + bunch(things) + solid("M-40 13H40L34 43Q0 51-34 43Z", WOOD, 2.4, weave, depth=3)
        + solid(slab(-44, 8, 88, 10, 5), WOOD, 2.4, depth=2) + group(bow(), y=17, scale=0.8)
        + "".join(group(props.goldfish(), x=x, y=y, scale=0.27, rotate=tilt, flip=x > 0) for x, y, tilt in spill)
        + sparkle(-42, -36, 7, GOLD, 1.2) + sparkle(43, -41, 5, WHITE, 1.2)
    )


def kits():
    """In the order of the game's example pictures."""
    paw, yarn, bomb, fish = props.paw(), props.yarn(), props.bomb(), props.goldfish()
    boosters = ([paw], [yarn], [bomb], [bomb, paw], [bomb, yarn], [yarn, paw], [paw, bomb, yarn])
    yield hamper([fish, fish, fish], with_goldfish=True)
    for with_goldfish in (False, True):
        for things in boosters:
            yield hamper(things, with_goldfish)
    for with_goldfish in (False, True):
        yield hamper([group(fridge(), y=-10, scale=1.15)], with_goldfish)
    yield hamper([props.heart()] * 3)
    yield hamper([infinite_heart()])
    yield hamper([props.super_cat_card()])


def booster_set(name, *things):
    step = 62 if len(things) == 2 else 52
    first = -step * (len(things) - 1) / 2
    row = [group(thing, x=105 + first + step * i, y=78 + (10 if len(things) == 3 and i != 1 else 0),
                 scale=1.25 if len(things) == 2 else 1.05, rotate=(first + step * i) / 4)
           for i, thing in enumerate(things)]
    return Picture(f"rewards/{name}", 210, 156, "".join(row[1::2] + row[::2]), density=2)


def fridge_shelves():
    """The lit inside of a fridge, with two glass shelves."""
    glass = "".join(rect(62, y, 776, 20, 10, ("#eafaff", "#9fdcf5"), 4) for y in (398, 708))
    frost = "".join(sparkle(x, y, size, WHITE) for x, y, size in ((110, 130, 20), (790, 150, 14), (100, 480, 13),
                                                                  (800, 500, 20)))
    feet = "".join(rect(x, 800, 110, 62, 20, STEEL, 8) for x in (110, 680))
    body = (feet + solid(slab(12, 12, 876, 816, 96), TEAL, 10, depth=14)
            + rect(56, 56, 788, 728, 60, ("#fffdf0", "#ffe58a"), 7) + frost + glass
            + solid(oval(450, 70, 70, 20), SNOW, 5, depth=3))
    return Picture("rewards/fridge_shelves", 900, 872, body)


def pictures():
    for index, kit in enumerate(kits()):
        yield centred(f"rewards/kit_{index}", 460, kit)
    yield booster_set("bomb_paw", props.bomb(), props.paw())
    yield booster_set("bomb_lark", props.bomb(), props.yarn())
    yield booster_set("paw_lark", props.paw(), props.yarn())
    yield booster_set("all", props.bomb(), props.paw(), props.yarn())
    yield fridge_shelves()
