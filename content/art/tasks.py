"""Daily tasks: their icons, the butterflies and lost things they send the player after, and the advertising fish."""

from parts import food, props
from parts.finish import BLUE, CREAM, GOLD, PINK, PURPLE, RED, TEAL, WHITE, centred, halo, oval, slab, solid, text
from parts.specials import in_bomb, with_rays
from parts.style import OUTLINE, circle, cord, ellipse, group, line, mirrored, path, shine, sparkle, stretched

WINGS = {"pink": (("#ff9ed2", "#e83e9c"), PURPLE), "blue": (BLUE, TEAL), "gold": (GOLD, RED)}
WING_SPREADS = (1, 0.8, 0.52, 0.26)


def butterfly(upper, lower, spread=1):
    wing = (
        solid("M2 2C30-2 44 16 35 33C24 50 4 34 2 2Z", lower, 3.5, circle(23, 24, 6, CREAM), depth=3)
        + solid("M2 2C4-30 34-48 46-35C56-20 40 8 2 2Z", upper, 3.5, ellipse(31, -22, 9, 8, CREAM),
                circle(17, -9, 4, CREAM), circle(31, -22, 3.6, lower[1]), depth=3)
    )
    feeler = line("M2-22Q4-36 12-40", 2.6) + circle(12, -40, 3.2, OUTLINE)
    fur = ("#a9683a", "#6b3a20")
    return (mirrored(stretched(spread, 1, wing), feeler) + ellipse(0, 7, 5.5, 22, fur, 3) + circle(0, -17, 8, fur, 3)
            + mirrored(circle(3.2, -18, 1.8, WHITE)))


def lost_things():
    fur = ("#d9dfea", "#98a3ba")
    mouse = (
        cord("M30 20C54 18 50-8 38-14S34-34 44-34", 3.5, PINK[1], 3) + circle(-25, -14, 11, fur, 4)
        + solid("M-44 20C-30-22 34-32 36 16Q36 29 20 29H-34Q-45 28-44 20Z", fur)
        + circle(-6, -11, 14, fur, 4) + circle(-6, -11, 7.5, PINK) + circle(-24, 10, 3.6, OUTLINE)
        + circle(-44, 21, 5, PINK, 3) + line("M14 0l6 4M12 10l7 2M12 20h7", 2.6)
    )
    key = group(cord("M0-8V42M0 24H15M0 39H17", 8, "#ffc32e"), solid(oval(0, -25, 22), GOLD),
                group(props.paw_print("#b8650c"), y=-26, scale=0.33), rotate=40)
    bell = (cord(oval(0, -35, 9), 4, RED[1], 3.5)
            + solid(oval(0, 8, 37), GOLD, 4.5, cord("M-40-2Q0 10 40-2", 5, "#fff0a0", 2.5), line("M0 26V46", 5),
                    circle(0, 24, 7, OUTLINE)) + shine("M-24-11Q-19-20-9-22"))
    sock = (solid("M-8-36H28V14Q28 26 16 33L-16 45C-40 50-46 22-26 15L-8 6Z", RED, 4.5,
                  line("M-10-18H30M-10-2H30", 7, CREAM[0]), circle(-34, 34, 17, CREAM, 3), circle(28, 27, 15, CREAM, 3))
            + solid(slab(-12, -46, 44, 16, 5), CREAM, depth=2))
    feather = group(solid("M0-54C26-34 26-12 21 0L11 4L19 9Q14 28 0 34Q-20 24-22-4L-12-6L-22-14Q-18-38 0-54Z", TEAL,
                          4.5, ellipse(0, -26, 11, 14, PURPLE), circle(0, -24, 5, GOLD)),
                    cord("M0-6V50", 3, CREAM[0], 2.5), rotate=38)
    bow = (mirrored(solid("M-4 4L-32 38L-18 36L-12 46L4 8Z", PURPLE, depth=2),
                    solid("M0-6C-20-40-48-38-46-8S-20 20 0-2Z", PURPLE, 4.5, circle(-33, -16, 4, WHITE),
                          circle(-29, 2, 3, WHITE), line("M-8-6L-22-10", 3)))
           + solid(slab(-10, -17, 20, 25, 8), PINK, depth=2))
    return {"mouse": mouse, "key": key, "bell": bell, "sock": sock, "feather": feather, "bow": bow}


def icons():
    lens = (cord("M18 18L40 40", 11, "#c9793a") + circle(-10, -10, 35, GOLD, 4.5)
            + circle(-10, -10, 27, ("#eaffff", "#a5dcfa"), 3)
            + text("?", -10, 4, 38, GOLD[0], 3))
    rosette = (mirrored(solid("M-22 8L-34 43L-20 40L-12 49L2 16Z", RED, depth=2)) + solid(oval(0, -11, 35), GOLD)
               + circle(0, -11, 25, "none", 2.5, ink="#e8820c") + text(1, 0, 3, 38, WHITE, 3))
    return {
        "cat_tap": group(props.cat_face(), x=-4, y=-10, scale=0.86)
        + group(props.glove(), x=29, y=25, scale=0.48, rotate=-24),
        "star_collect": group(props.star(), x=-26, y=22, scale=0.5, rotate=-15)
        + group(props.star(), x=26, y=22, scale=0.5, rotate=15) + group(props.star(), y=-10, scale=0.76),
        "first_attempt": rosette,
        "feed_cats": group(props.cat_face(), y=-12, scale=0.82) + group(food.fish(), y=18, scale=0.46, rotate=18)
        + solid("M-34 25H34L40 44Q0 52-40 44Z", RED, depth=3),
        "butterfly": group(butterfly(*WINGS["pink"]), rotate=14, scale=0.92),
        "find_object": lens,
        "extra_lines": with_rays(food.fish(), ((90, False),)),
        "extra_bomb": in_bomb(food.cheese(), GOLD[1]),
    }


def ad_fish():
    screen = solid(slab(-20, -15, 40, 30, 8), PURPLE, 3, depth=2) + path("M-5-8L9 0L-5 8Z", WHITE, 2)
    return (halo(54, "#fff3a0", 0.7) + solid(oval(0, -2, 43), ("#d5f6ff", "#5fbdf5"), 3, depth=4)
            + group(props.goldfish(), y=-5, scale=0.76) + shine("M-35-14Q-30-31-15-37", 3.5)
            + group(screen, x=25, y=33) + sparkle(38, -38, 10, WHITE, 2))


def pictures():
    for name, drawing in icons().items():
        yield centred(f"tasks/{name}", 160, drawing, density=1.5)
    for name, colours in WINGS.items():
        for frame, spread in enumerate(WING_SPREADS):
            yield centred(f"tasks/butterfly_{name}_{frame}", 160, butterfly(*colours, spread), density=1.25)
    for name, drawing in lost_things().items():
        yield centred(f"tasks/hidden_{name}", 160, drawing, density=1.5)
    yield centred("tasks/ad_fish", 200, ad_fish(), density=1.5)
