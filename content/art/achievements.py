"""The achievement medals: one for each feat and one for each city."""

from parts import food, props
from parts.finish import (BLUE, CREAM, GOLD, GREEN, GREY, NIGHT, ORANGE, PINK, PURPLE, RED, SNOW, STEEL, TEAL, WHITE,
                          WOOD, around, centred, polar, slab, solid, spikes, text)
from parts.style import OUTLINE, circle, clipped, cord, group, line, mirrored, path, rect, sparkle

SKY = ("#8fd8f7", "#eaf9ff")
DUSK = ("#b79af0", "#ffd3dc")
DAWN = ("#ffb98a", "#fff1c4")
BRICK = ("#f08a62", "#c9503a")


def medal(field, emblem, metal=GOLD, ribbon=RED, scenic=False):
    """A scenic emblem is cut off by the medal's rim; any other lies on top of it."""
    tails = mirrored(solid("M-30 18L-43 46L-29 44L-21 53L-6 26Z", ribbon, 2.6, depth=2))
    rays = around(10, path("M0 0L-7-40H7Z", WHITE, opacity=0.2))
    emblem = group(emblem, scale=0.7 if scenic else 0.62)
    face = circle(0, 0, 35, field) + clipped(circle(0, 0, 35), rays, emblem if scenic else "")
    return tails + group(solid(spikes(16, 49, 42, 0.4), metal, 2.6, depth=2), face, circle(0, 0, 35, "none", 2.4),
                         "" if scenic else emblem, y=-4)


def trio(left, middle, right, scale=0.56):
    return (group(left, x=-26, y=15, scale=scale, rotate=-12) + group(right, x=26, y=15, scale=scale, rotate=12)
            + group(middle, y=-17, scale=scale * 1.15))


def feats():
    cat, yarn = props.cat_face(), props.yarn(tail=False)
    bowl = solid("M-34 20H34L41 44Q0 53-41 44Z", RED) + group(props.paw_print(WHITE), y=33, scale=0.22)
    chequers = "".join(rect(-26 + 16 * i, -44 + 16 * j, 16, 16, 0, OUTLINE)
                       for i in range(4) for j in range(3) if (i + j) % 2)
    hourglass = (
        solid("M-24-38H24C24-12 6-8 6 0S24 12 24 38H-24C-24 12-6 8-6 0S-24-12-24-38Z", SNOW, 4.5,
              path("M-24-20H24L1 0V20L26 38H-26L-1 20V0Z", GOLD), depth=2)
        + rect(-32, -47, 64, 11, 5, WOOD, 4.5) + rect(-32, 36, 64, 11, 5, WOOD, 4.5)
    )
    feast = "".join(group(draw(), x=x, y=y, scale=0.42) for draw, (x, y) in
                    zip(food.FOODS.values(), (polar(35, turn) for turn in range(0, 360, 60))))
    return {
        "week_playing": (BLUE, props.calendar(text(7, 0, 17, 44, ORANGE[1], 3))),
        "three_star_levels_collect": (PURPLE, trio(props.star(), props.star(), props.star())),
        "combo_pl": (NIGHT, group(yarn, x=-22, y=10, scale=0.72) + group(yarn, x=22, y=10, scale=0.72, flip=True)
                     + sparkle(0, -26, 24, GOLD, 3)),
        "cloud_dissolve": (BLUE, group(props.cloud(), y=-12) + group(props.glove(), x=20, y=28, scale=0.52,
                                                                     rotate=-20)),
        "cats_feed": (GREEN, group(cat, y=-10, scale=0.85) + bowl),
        "time_spent": (PURPLE, hourglass),
        "fast_feed": (TEAL, group(food.fish(), x=-8, y=-6, scale=0.92)
                      + group(solid(props.BOLT, GOLD, 6), x=24, y=20, scale=0.66)),
        "bonus_using": (BLUE, trio(props.bomb(), props.paw(), yarn)),
        "last_step_victory": (GREEN, solid(slab(-26, -44, 64, 48, 3), SNOW, 4.5, chequers, depth=1)
                              + cord("M-28-44V44", 5, GOLD[1], 4) + circle(16, 24, 22, RED, 4) + text(1, 16, 35, 30)),
        "lot_marks_destroyed": (RED, path(spikes(8, 30, 14), GOLD, 3) + feast),
        "three_cats_simult": (PINK, trio(props.cat_face(("#c3cbdb", "#98a3ba")), cat, props.cat_face(CREAM))),
        "bomb_used": (ORANGE, props.bomb()),
        "daily_task_consecutive": (TEAL, props.calendar(group(props.tick(), scale=0.66))),
    }


def ground(colours=GREEN):
    return path("M-60 38Q0 24 60 38V60H-60Z", colours, 3)


def cottage():
    return (ground() + rect(13, -32, 10, 20, 1, BRICK, 3) + rect(-27, -4, 54, 40, 2, CREAM, 3.5)
            + solid("M-37 0L0-35L37 0Z", BRICK, 3.5, depth=3) + rect(4, 12, 15, 24, 4, WOOD, 3)
            + rect(-19, 9, 15, 15, 2, BLUE, 3) + circle(0, -13, 5, CREAM, 2.5))


def clock_tower():
    stone = ("#ffe0a0", "#dca75c")
    return (rect(-50, 26, 100, 30, 0, stone, 3) + rect(-12, 0, 24, 56, 0, stone, 3.5)
            + line("M-4 14V48M4 14V48M-34 34v9M-23 34v9M23 34v9M34 34v9", 2.5, "#a8683a")
            + solid("M-15-22L0-47L15-22Z", NIGHT, 3.5, depth=2) + rect(-17, -23, 34, 31, 3, stone, 3.5)
            + circle(0, -7.5, 11, WHITE, 2.5) + line("M0-14v7l5 2", 2.4))


def skyline():
    windows = line("M-6-6V50M6-6V50M-34 12V50M-26 12V50M26 20V50M35 20V50", 3.5, "#fff3a0", stroke_dasharray="2 8")
    return (rect(-42, 2, 26, 60, 1, BRICK, 3) + rect(17, 11, 27, 50, 1, TEAL, 3) + line("M0-46V-30", 3)
            + solid("M-15 56V-14H-10V-25H-5V-33H5V-25H10V-14H15V56Z", ("#9db4e0", "#5c6fa8"), 3.5, depth=2) + windows)


def mountain_gate():
    snow = path("M-30-40H30V-8L14-12L7-5L0-13L-8-5L-14-12L-30-8Z", WHITE)
    return (circle(25, -24, 13, RED) + solid("M-58 42Q-22 8-10-28H10Q22 8 58 42V60H-58Z", BLUE, 3.5, snow, depth=2)
            + cord("M-15 16L-17 52M15 16L17 52M-22 27H22M-27 12Q0 18 27 12", 4.5, RED[1], 2.5))


def windmill():
    sail = line("M0 0V-36", 3) + rect(0, -37, 11, 27, 1, CREAM, 2.8)
    return (ground(GOLD) + solid("M-19 40L-11-12Q0-28 11-12L19 40Z", BRICK, 3.5, depth=3)
            + rect(-6, 24, 12, 16, 4, WOOD, 2.5) + group(around(4, sail, start=45), circle(0, 0, 4.5, GOLD, 2.5), y=-9))


def iron_tower():
    tower = "M0-46Q5 6 29 42H14Q0 16-14 42H-29Q-5 6 0-46Z"
    lattice = line("M-8-8L12 14M8-8L-12 14M-12 18L-12 36M12 18V36", 1.8)
    return (ground() + solid(tower, WOOD, 3.2, lattice, depth=1) + cord("M-9-9H9M-18 16H18", 3, "#ffe0a0", 2.4)
            + group(props.heart(), x=27, y=-15, scale=0.24, rotate=14))


def pagoda():
    def storey(half, y):
        eave = half + 13
        roof = f"M{-eave} {y - 3}Q{-half} {y - 2} {6 - half} {y - 13}H{half - 6}Q{half} {y - 2} {eave} {y - 3}"
        return (rect(-half, y, 2 * half, 18, 0, RED, 3) + rect(-4, y + 6, 8, 12, 2, "#7d1f2c")
                + path(roof + f"Q0 {y + 11} {-eave} {y - 3}Z", GOLD, 3))

    return ground() + storey(25, 22) + storey(19, -1) + storey(12, -23) + circle(0, -40, 4, GOLD, 2.5)


def onion_domes():
    def tower(x, y, colours, scale):
        dome = solid("M0-27C4-16 18-14 17-2Q16 7 9 9H-9Q-16 7-17-2C-18-14-4-16 0-27Z", colours, 3.2,
                     line("M-12 8Q-8-8 4-16M2 9Q6-2 13-9", 3, WHITE), depth=2)
        return group(rect(-11, 8, 22, 70, 0, BRICK, 3.2), rect(-4, 18, 8, 15, 4, CREAM, 2), dome, x=x, y=y, scale=scale)

    return tower(-27, 8, GREEN, 0.8) + tower(27, 8, BLUE, 0.8) + tower(0, -17, GOLD, 1) + ground(SNOW)


def columned_gate():
    stone = ("#fff0cf", "#e0bd84")
    columns = "".join(rect(x - 4, 0, 8, 38, 0, stone, 2.6) for x in (-32, -19.5, -7, 7, 19.5, 32))
    statue = path("M-13-20L-11-30L-5-26L0-39L5-26L11-30L13-20Z", TEAL, 2.6)
    return (ground(STEEL) + columns + statue + rect(-22, -21, 44, 10, 1, stone, 3) + rect(-39, -12, 78, 13, 2, stone, 3)
            + rect(-40, 35, 80, 7, 1, stone, 3))


CITIES = ((SKY, cottage), (SKY, clock_tower), (DUSK, skyline), (DAWN, mountain_gate), (SKY, windmill),
          (DUSK, iron_tower), (DAWN, pagoda), (SKY, onion_domes), (DUSK, columned_gate))


def pictures():
    medals = {name: medal(field, emblem) for name, (field, emblem) in feats().items()}
    for index, (sky, landmark) in enumerate(CITIES):
        medals[f"city_{index}"] = medal(sky, landmark(), ribbon=BLUE, scenic=True)
    medals["locked"] = medal(GREY, group(props.lock(), scale=0.85), STEEL, GREY)
    for name, drawing in medals.items():
        yield centred(f"achievements/{name}", 200, drawing, span=112, density=1.5)
