"""Icons: white glyphs for round buttons, and coloured objects for counters, rewards and menus."""

from parts import food, props
from parts.finish import (BLUE, CREAM, GOLD, GREEN, GREY, ORANGE, PURPLE, RED, SNOW, STEEL, TEAL, WHITE, WOOD, around,
                          centred, halo, oval, slab, solid, spikes)
from parts.picture import Picture
from parts.style import OUTLINE, circle, clipped, cord, group, line, mirrored, path, rect, shine, sparkle, stretched

PLUS = "M0-28V28M-28 0H28"
CROSS = "M-24-24L24 24M24-24L-24 24"


def glyph(filled="", stroked="", width=13):
    """White shapes and lines inside one shared outline."""
    layers = ""
    for colour, extra in ((OUTLINE, 11), (WHITE, 0)):
        layers += path(filled, colour, 5 + extra, ink=colour) if filled else ""
        layers += line(stroked, width + extra, colour) if stroked else ""
    return layers


def gear():
    def layer(colour, extra):
        return around(8, rect(-6, -39, 12, 20, 2, colour, 4 + extra, ink=colour)) + circle(0, 0, 30 + extra / 2, colour)

    return layer(OUTLINE, 11) + layer(WHITE, 0) + circle(0, 0, 13, OUTLINE)


def sync():
    return around(2, glyph("M36-32V-11H15Z", "M-30-11A32 32 0 0 1 24-21", 10))


def glyphs():
    speaker = "M-38-12H-23L-3-30V30L-23 12H-38Z"
    notes = glyph(oval(-23, 26, 11, 9) + oval(20, 19, 11, 9) + "M-12-28L31-36V-24L-12-16Z", "M-13 25V-26M30 18V-34", 7)
    struck = cord("M-36-36L36 36", 8, RED[1])
    arrow = glyph(stroked="M-12-30L18 0L-12 30", width=18)
    return {
        "pause": glyph(slab(-26, -31, 15, 62, 4) + slab(11, -31, 15, 62, 4)),
        "play": glyph("M-22-33L34 0L-22 33Z"),
        "skip": glyph("M-36-25L-4 0L-36 25ZM4-25L36 0L4 25Z"),
        "home": glyph("M0-36L39 0H27V33H11V10H-11V33H-27V0H-39Z"),
        "restart": glyph("M37-37V-9H9Z", "M29 14A32 32 0 1 1 22-23"),
        "back": glyph("M-38-12L-12-34V10Z", "M-14-12H10A22 22 0 0 1 10 32H-10"),
        "exit": glyph("M42 0L22-18V18Z", "M2-34H-32V34H2M-8 0H24", 10),
        "arrow_right": arrow,
        "arrow_left": group(arrow, rotate=180),
        "arrow_up": group(arrow, rotate=270),
        "settings": gear(),
        "sound_on": glyph(speaker, "M14-12Q22 0 14 12M28-26Q46 0 28 26", 7),
        "sound_off": glyph(speaker) + cord("M18-12L40 12M40-12L18 12", 8, RED[1]),
        "music_on": notes,
        "music_off": notes + struck,
        "help": glyph(oval(0, 35, 5), "M-19-19C-18-44 22-42 20-17C19-5 0-5 0 10"),
        "info": glyph(oval(0, -31, 6), "M-9-6H1V32M-13 33H15"),
        "plus": glyph(stroked=PLUS, width=18),
        "minus": glyph(stroked="M-28 0H28", width=18),
        "cross": glyph(stroked=CROSS, width=17),
        "share": glyph(oval(-25, 0, 10) + oval(23, -26, 10) + oval(23, 26, 10), "M23-26L-25 0L23 26", 7),
        "link": group(glyph(stroked=slab(-44, -14, 42, 28, 14) + slab(2, -14, 42, 28, 14), width=7),
                      glyph(stroked="M-16 0H16", width=8), rotate=-45),
        "copy": glyph(slab(-31, -36, 42, 52, 5)) + glyph(slab(-11, -16, 42, 52, 5)),
    }


def corner(*children, scale=0.5):
    """A small mark at the lower right of an icon."""
    return group(*children, x=25, y=25, scale=scale)


def plus_mark():
    return solid(oval(0, 0, 44), GREEN, 7) + line("M0-22V22M-22 0H22", 15, WHITE)


def broken_heart():
    crack = "M0-60V-22L-9-6L7 6L-5 22L0 42V60"
    halves = (
        group(clipped(path(f"{crack}H{60 * side}V-60Z"), props.heart(("#e9909b", "#b04a64"))),
              clipped(path(props.HEART, outline=4), line(crack, 4.5)), x=5 * side, rotate=7 * side)
        for side in (-1, 1)
    )
    return group(*halves, scale=0.92)


def empty_star(outline=4.5):
    return group(path(spikes(5, 54, 27, 0.22), ("#8d6a62", "#b8957e"), outline),
                 path(spikes(5, 38, 19, 0.22), OUTLINE, opacity=0.16), y=4)


def shop():
    stripes = "".join(path(f"M{x * 0.8} -40h{14.4}L{x + 18} -14a9 9 0 0 1-18 0Z", WHITE if i % 2 else RED, 3.5)
                      for i, x in enumerate(range(-45, 45, 18)))
    return (solid(slab(-37, -20, 74, 62, 5), CREAM) + rect(9, 6, 19, 36, 4, WOOD, 3.5)
            + rect(-29, 5, 30, 24, 4, BLUE, 3.5) + group(props.goldfish(), x=-14, y=17, scale=0.24) + stripes)


def tasks():
    rows = (group(props.tick(), x=-14, y=y, scale=0.24) + line(f"M1 {y}H19", 4.5, "#c79560") for y in (-14, 5, 24))
    return (solid(slab(-37, -40, 74, 86, 9), WOOD, depth=2) + rect(-28, -30, 56, 67, 4, CREAM, 3) + "".join(rows)
            + solid(slab(-16, -47, 32, 17, 6), STEEL, 4, depth=2))


def book():
    page = path("M0-25Q-18-38-40-31V26Q-18 20 0 32Z", CREAM, 4)
    return (path("M-47-24H47V35H9Q0 43-9 35H-47Z", PURPLE, 4.5) + mirrored(page)
            + group(props.cat_face(), x=-20, y=-3, scale=0.33) + rect(8, -21, 25, 17, 6, BLUE, 2.5)
            + line("M9 5H31M9 14H25", 3.5, "#c79560"))


def globe():
    land = path("M-40-26Q-16-44-6-30Q-2-20-14-14Q-22-6-10 0Q4 6-6 20Q-10 38-20 24Q-22 10-32 4Q-48-4-40-26Z"
                "M14-38Q44-30 44 0Q34-6 34 10Q28 32 18 20Q20 6 10 0Q2-10 16-16Q6-26 14-38Z", GREEN, 2.5)
    return solid(oval(0, 0, 44), BLUE, 4.5, land, depth=7) + shine("M-33-12Q-28-28-13-33")


def flag(*field):
    return solid(slab(-47, -33, 94, 66, 11), SNOW, 4.5, *field, depth=3)


def fridge(is_open=False):
    """A rounded mint fridge. The body stands in the same place open or shut."""
    feet = mirrored(rect(-23, 42, 11, 7, 2.5, STEEL, 2))
    body = slab(-29, -47, 58, 92, 13)
    if not is_open:
        return (
            feet + solid(body, TEAL, 2.4, line("M-30-14H30", 2), depth=3)
            + rect(-22, -33, 5, 14, 2.5, STEEL, 1.6) + rect(-22, -8, 5, 22, 2.5, STEEL, 1.6)
            + group(props.goldfish(), x=8, y=-30, scale=0.22)
            + group(rect(-10, -11, 20, 23, 1.5, CREAM, 1.4), group(props.paw_print("#ff8fab"), y=2, scale=0.17),
                    circle(0, -10, 2.6, RED, 1.2), x=8, y=12, rotate=7)
            + shine("M-23-37Q-21-42-14-42.5", 2.2)
        )
    stock = ((food.milk(), -11, -29), (food.cheese(), 10, -28), (props.yarn(), -11, -2), (props.bomb(), 11, -2),
             (props.goldfish(), -11, 28), (props.goldfish(), 11, 28), (props.goldfish(), 0, 22))
    return (
        feet + solid(body, TEAL, 2.4, depth=2) + rect(-24, -42, 48, 81, 9, ("#fffdf0", "#ffe58a"), 1.8)
        + cord("M-23-17H23M-23 10H23", 1.8, "#d8f4ff", 1)
        + "".join(group(item, x=x, y=y, scale=0.23) for item, x, y in stock)
        + solid("M29-40L46-48Q52-50 52-42V42Q52 50 46 48L29 39Z", TEAL, 2.4, depth=1)
        + path("M33-36L47-42V42L33 35Z", SNOW, 1.4) + cord("M33-10L47-11M33 18L47 21", 3, "#9fdcf5", 1.2)
        + sparkle(-38, -30, 7, GOLD, 1) + sparkle(-41, 8, 4.5, GOLD, 1)
    )


def infinite_heart():
    return props.heart() + group(cord("M0 0C-10-17-27-13-27 0S-10 17 0 0S27-13 27 0S10 17 0 0Z", 6.5, WHITE, 3), y=-2)


def shoal(*places, scale):
    return "".join(group(props.goldfish(), x=x, y=y, scale=scale, flip=i % 2 == 1, rotate=(i * 17) % 30 - 12)
                   for i, (x, y) in enumerate(places))


def piles():
    """Goldfish by the plate, the bowl and the bucket."""
    heap = ((0, -29), (-17, -18), (18, -19), (-27, -4), (27, -4), (0, -6))
    emblem = group(props.paw_print(WHITE), y=25, scale=0.28, opacity=0.9)
    yield solid(oval(0, 27, 49, 15), SNOW, 3, depth=3) + shoal((0, -9), (-21, 14), (21, 15), scale=0.58)
    yield shoal(*heap[1:], (0, -22), scale=0.43) + solid("M-40 6H40L47 38Q0 50-47 38Z", RED, 3, emblem, depth=3)
    yield (cord("M-38 2C-50-62 50-62 38 2", 2.5, STEEL[1], 2) + shoal(*heap, scale=0.43)
           + solid("M-38 3H38L30 45Q0 52-30 45Z", BLUE, 3, emblem, depth=3) + rect(-42, -1, 84, 9, 4.5, STEEL, 3))


def objects():
    def cloud_with(*mark):
        return group(props.cloud(), y=-12) + group(*mark, y=20, scale=0.68)

    days = "".join(rect(x, y, 13, 13, 3, "#ecc591") for x in (-27, -6.5, 14) for y in (-18, 3))
    saltire, upright = "M-47-33L47 33M47-33L-47 33", "M0-33V33M-47 0H47"
    return {
        "goldfish": props.goldfish() + sparkle(-28, -32, 10, WHITE, 2),
        "heart": props.heart(),
        "hearts": (mirrored(group(props.heart(), x=22, y=-15, scale=0.58, rotate=16))
                   + group(props.heart(), y=13, scale=0.76)),
        "heart_infinite": infinite_heart(),
        "heart_broken": broken_heart(),
        "star": props.star(),
        "star_empty": empty_star(),
        "bomb": props.bomb(),
        "paw": group(props.paw(), rotate=12),
        "purrlark": props.yarn(),
        "extra_moves": solid(oval(-2, -2, 44), PURPLE) + group(sync(), x=-2, y=-2, scale=0.7) + corner(plus_mark()),
        "extra_time": props.clock(ORANGE) + corner(plus_mark()),
        "card": props.super_cat_card(),
        "check_green": props.tick(),
        "plus_green": plus_mark(),
        "lock": props.lock(),
        "clock": props.clock(),
        "video": solid(slab(-45, -35, 90, 70, 13), PURPLE)
        + mirrored(*(rect(-38, y, 8, 9, 2, CREAM[0]) for y in (-26, -11.5, 3, 17.5)))
        + path("M-12-19L19 0L-12 19Z", WHITE, 4),
        "cloud": props.cloud(),
        "cloud_upload": cloud_with(group(props.glyph_arrow(GREEN), rotate=-90)),
        "cloud_download": cloud_with(group(props.glyph_arrow(ORANGE), rotate=90)),
        "cloud_sync": cloud_with(solid(oval(0, 0, 42), BLUE, 6), group(sync(), scale=0.72)),
        "cloud_off": group(props.cloud(GREY), y=-8) + corner(cord(CROSS, 17, RED[1], 7), scale=0.55),
        "user": props.cat_face(happy=False),
        "trophy": props.trophy(),
        "mail": solid(slab(-45, -32, 90, 66, 9), CREAM, 4.5, line("M-44 32L-10 0M44 32L10 0", 3, "#d3a46c"),
                      path("M-47-33L0 10L47-33Z", WHITE, 3.5)) + group(props.heart(), y=7, scale=0.32),
        "shop": shop(),
        "tasks": tasks(),
        "calendar": props.calendar(days, group(props.tick(), x=18, y=7, scale=0.42)),
        "gift": props.gift(),
        "fridge": solid(slab(-30, -46, 60, 92, 13), TEAL, 4.5, line("M-30-13H30", 4))
        + cord("M-17-32v8M-17-2v15", 3.5, WHITE, 2.5) + group(props.goldfish(), x=7, y=20, scale=0.32),
        "book": book(),
        "globe": globe(),
        "warning": solid("M-8-38Q0-50 8-38L45 28Q51 40 37 40H-37Q-51 40-45 28Z", GOLD) + line("M0-16V9", 10)
        + circle(0, 25, 6, OUTLINE),
        "flag_en": flag(rect(-47, -33, 94, 66, 0, "#2b4fa8"), line(saltire, 13, WHITE), line(saltire, 5, "#e0304a"),
                        line(upright, 21, WHITE), line(upright, 12, "#e0304a")),
        "flag_ru": flag(rect(-47, -11, 94, 22, 0, "#2f62cf"), rect(-47, 11, 94, 22, 0, "#e0304a")),
    }


def pictures():
    for name, drawing in {**glyphs(), **objects()}.items():
        yield centred(f"icons/{name}", 128, drawing, density=2)
    for size, pile in enumerate(piles(), 2):
        glints = sparkle(-38, -32, 8, WHITE, 1.4) + sparkle(42, -38, 5.5, WHITE, 1.4)
        yield centred(f"icons/goldfish_pile_{size}", 256, pile, glints, density=1.5)
    yield centred("icons/star_large", 300, props.star(outline=3), density=1.5)
    yield centred("icons/star_large_empty", 300, empty_star(3), density=1.5)
    floor = group(stretched(1, 0.14, halo(44, OUTLINE, 0.5, 0.4)), y=48)
    yield centred("icons/fridge_closed", 640, floor, fridge(), span=112)
    yield centred("icons/fridge_open", 640, floor, fridge(is_open=True), span=112)
    for name, pressed in (("hand", False), ("hand_pressed", True)):
        yield Picture(f"icons/{name}", 200, 240, group(props.glove(pressed), x=104, y=124, scale=2), pivot=(0.4, 0.95),
                      density=1.5)
