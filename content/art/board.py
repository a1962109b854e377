"""The board's floor and furniture, and the bar it stands at.

Joining tiles are centred on the grid's corners. A tile's number says which of the four cells that meet there are
painted: 1 top left, 2 top right, 4 bottom left, 8 bottom right.
"""

from parts import props
from parts.finish import CREAM, GOLD, SNOW, WHITE, around, centred, halo, oval, slab, solid
from parts.picture import Picture
from parts.style import OUTLINE, circle, cord, ellipse, group, line, path, rect, shine, sparkle, stretched

TILE = 112
CLOCKWISE_CELLS = (1, 2, 8, 4)
FAR = 200  # well outside a tile


def region(mask, grow, radius, colour, wave=0):
    """The painted cells, grown outwards by `grow`, with round corners and straight or wavy sides."""
    turns = [90 * i for i, cell in enumerate(CLOCKWISE_CELLS) if mask & cell]
    gaps = [turn for turn in range(0, 360, 90) if turn not in turns]
    diagonal = mask in (6, 9)

    def quadrant(reach, rounding):
        return slab(-FAR, -FAR, FAR + reach, FAR + reach, rounding)

    if len(turns) == 1 or (diagonal and grow <= 0):
        return "".join(group(path(quadrant(grow, radius + grow), colour), rotate=turn) for turn in turns)
    if len(turns) == 2 and not diagonal:
        side = f"M-84 {grow}H-56q14 0 28 {wave / 2}t28 {wave / 2}t28 {-wave / 2}t28 {-wave / 2}H84V{-FAR}H-84Z"
        return group(path(side, colour), rotate=270 if turns == [0, 270] else turns[0])
    holes = quadrant(-grow, max(radius + 8 - grow, 4)) if gaps else ""
    if diagonal:
        holes += slab(grow, grow, FAR, FAR, max(radius + 8 - grow, 4))
    return group(path(slab(-84, -84, 168, 168, 0) + holes, colour, fill_rule="evenodd"), rotate=gaps[0] if gaps else 0)


def floor(mask):
    rim = ((18, OUTLINE), (13, "#ffe2a6"), (9, "#f3bf72"), (3, "#cf9350"), (0, "#fdeccf"))
    return (group(region(mask, 21, 12, "#24102a"), opacity=0.25)
            + "".join(region(mask, grow, 12, colour) for grow, colour in rim))


def spill(mask, edge, lip, body, speck):
    """A thick liquid with a glossy lip, and a few specks in each painted cell."""
    layers = "".join(region(mask, grow, 28, colour, wave=-5) for grow, colour in ((0, edge), (-3, lip), (-8, body)))
    specks = (group(circle(-40, -21, 4.5, speck), circle(-22, -43, 2.8, speck), rotate=90 * i)
              for i, cell in enumerate(CLOCKWISE_CELLS) if mask & cell)
    return layers + "".join(specks)


def tiles():
    for mask in range(1, 16):
        layers = {
            "floor": floor(mask),
            "yogurt": spill(mask, "#d9628f", "#fff2f7", "#ffbfd6", "#fff2f7"),
            "honey": spill(mask, "#a85608", "#ffe07a", "#f59e1b", "#ffd45e"),
        }
        for name, drawing in layers.items():
            yield centred(f"board/{name}_{mask}", TILE, drawing, span=TILE, density=1.5)
    yield centred("board/cell_shade", TILE, rect(-54, -54, 108, 108, 13, "#d9a05c", opacity=0.24), span=TILE)


def wall():
    mortar = line("M46-28H64M46 0H64M46 28H64", 2.5)
    return (rect(50, -54, 19, 114, 7, OUTLINE, opacity=0.25)
            + solid(slab(46, -57, 18, 114, 6), ("#f08a62", "#c9503a"), 4, mortar, depth=2))


def portal():
    gate = (ellipse(0, 0, 15, 53, ("#c08bff", "#5a2ec0"), 4) + ellipse(0, 0, 9, 44, ("#7ff0ff", "#3f8cf5"))
            + ellipse(1, 0, 4, 30, WHITE, opacity=0.9))
    return group(stretched(0.45, 1, halo(70, "#9fe8ff", 0.45)), gate, sparkle(16, -40, 8), sparkle(-14, 42, 6), x=56)


def chevrons(drawing, places):
    return "".join(group(drawing, x=x, y=y, rotate=degrees) for x, y, degrees in places)


def belt(route, places):
    return line(route, 96, "#8f9fc4") + chevrons(line("M-9-34L9 0L-9 34", 9, "#b4c1df"), places)


def rails(edges, ends):
    """What shows of a conveyor above a waffle or a spill: its rails, and an arrow in each gap between pieces."""
    bands = ((14, OUTLINE), (9, "#5a6c96"), (4, "#dbe2ee"))
    return ("".join(line(edges, width, colour) for width, colour in bands)
            + chevrons(cord("M-9-27L9 0L-9 27", 8, WHITE, 2.5), ends))


def conveyors():
    edge = TILE / 2
    straight = (belt("M-90 0H90", ((-19, 0, 0), (19, 0, 0))),
                rails("M-90-47H90M-90 47H90", ((-edge, 0, 0), (edge, 0, 0))))
    bend = (belt("M0 90V56A56 56 0 0 1 56 0H90", ((8, 28, -60), (28, 8, -30))),
            rails("M-47 90V56A103 103 0 0 1 56-47H90M47 90V56A9 9 0 0 1 56 47H90", ((0, edge, -90), (edge, 0, 0))))
    other_bend = (stretched(1, -1, layer) for layer in bend)
    for name, (bottom, top) in (("platform", straight), ("platform_corner", bend), ("platform_icorner", other_bend)):
        yield centred(f"board/{name}", TILE, bottom, top, span=TILE, density=1.5)
        yield centred(f"board/{name}_rails", TILE, top, span=TILE, density=1.5)


def frame(colour):
    bracket = cord("M-53-24V-37Q-53-53-37-53H-24", 8, colour, 3)
    return rect(-53, -53, 106, 106, 16, colour, 4, ink=colour, fill_opacity=0.12) + around(4, bracket)


def plate():
    return (ellipse(95, 38, 90, 24, OUTLINE, opacity=0.22) + solid(oval(95, 29, 88, 25), SNOW, 4.5, depth=3)
            + ellipse(95, 28, 73, 17.5, "none", 2.2, ink="#7cc4f0") + ellipse(95, 29, 56, 12, ("#cfdcf0", "#f4f8ff")))


def bell():
    """The counter's brass bell, with a paw on its dome."""
    brass = ("#ffe58a", "#f0a52e")
    paw = group(props.paw_print("#c97a1e"), x=48, y=43, scale=0.24)
    return (ellipse(46, 72, 42, 8, OUTLINE, opacity=0.22) + rect(42, 10, 8, 16, 2, brass, 3.5)
            + rect(34, 4, 24, 10, 5, brass, 3.5) + solid("M13 62C13 8 79 8 79 62Z", brass, 4, paw, depth=4)
            + shine("M23 47Q25 35 34 31", 4) + solid(slab(6, 59, 80, 14, 7), ("#a5607f", "#6e3c60"), 4, depth=2))


def bar_table():
    grain = "".join(line(f"M{x} {y}q{length / 2} {bend} {length} 0", 2.5, "#a85c26", opacity=0.3)
                    for x, y, length, bend in ((20, 22, 210, -5), (150, 48, 260, 6), (380, 18, 190, 5),
                                               (560, 42, 240, -6), (760, 20, 220, 4), (900, 52, 170, -4)))
    studs = "".join(circle(x, 83, 4.5, GOLD, 2) for x in range(60, 1080, 120))
    return (rect(0, 96, 1080, 14, 0, "#24102a", opacity=0.3) + rect(-9, 3, 1098, 66, 0, ("#dc9850", "#f2b872"), 6)
            + grain + rect(-9, 68, 1098, 30, 0, ("#b86c30", "#8f4e22"), 5) + line("M0 63H1080", 3, "#ffdca8") + studs)


def cloth():
    stripes = "".join(rect(x, 0, 60, 1300, 0, WHITE, opacity=0.035) for x in range(30, 1080, 120))
    prints = "".join(
        group(props.paw_print(WHITE), x=column * 240 + row % 2 * 120, y=130 + row * 140, scale=0.5, opacity=0.06,
              rotate=20 if (row + column) % 2 else -20)
        for row in range(9) for column in range(5)
    )
    valance = "".join(path(f"M{x} 0v18a45 30 0 0 0 90 0V0Z", "#a5607f") for x in range(0, 1080, 90))
    return (rect(0, 0, 1080, 1300, 0, ("#8a4f6e", "#54304f")) + stripes + prints
            + group(valance, y=5, opacity=0.35) + valance)


def pictures():
    yield from tiles()
    yield centred("board/wall", 144, wall(), span=144, density=1.5)
    yield Picture("board/portal", 176, 144, group(portal(), x=88, y=72), density=1.5)
    yield from conveyors()
    yield centred("board/cell_frame", 128, frame("#ffd83d"), span=128, density=1.5)
    yield centred("board/cell_frame_white", 128, frame(WHITE), span=128, density=1.5)
    yield Picture("board/plate", 190, 64, plate(), density=1.5)
    yield Picture("board/bell", 92, 82, bell(), density=1.5)
    yield Picture("board/bar_table", 1080, 110, bar_table())
    yield Picture("board/cloth", 1080, 1300, cloth())
    yield centred("board/booster_slot", 160, circle(0, 4, 49, "#24102a", opacity=0.3),
                  solid(oval(0, 0, 48), ("#f7bd6e", "#dc8e44"), 4, depth=2), circle(0, 0, 40, CREAM, 2, ink="#b0692f"),
                  density=1.5)
