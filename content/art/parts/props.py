"""Objects that appear in icons, badges and pieces alike. Each is about 100 units across, centred on the origin."""

from parts.finish import (BLUE, CREAM, GOLD, GREEN, NIGHT, ORANGE, PINK, PURPLE, RED, SNOW, STEEL, WHITE, around, oval,
                          slab, solid, spikes)
from parts.style import OUTLINE, circle, cord, ellipse, group, line, mirrored, path, rect, shine, sparkle

HEART = "M0 42C-22 28-45 10-45-14C-45-42-10-48 0-22C10-48 45-42 45-14C45 10 22 28 0 42Z"
PAD = "M0 0C15 0 31 21 25 32C19 42 8 35 0 35S-19 42-25 32C-31 21-15 0 0 0Z"
TOES = ((-33, -3, -24), (-13, -24, -8), (13, -24, 8), (33, -3, 24))
BOLT = "M12-46L-28 8H-4L-13 46L29-12H4Z"
RAINBOW = ("#ff5f6d", "#ffa03a", "#ffdf4a", "#7fdc4a", "#4fc3ff", "#b57cff")
GINGER = ("#ffc06a", "#ff9a3c")


def heart(colours=RED):
    return solid(HEART, colours, depth=7) + shine("M-34-15Q-33-28-21-29") + circle(-32, -4, 2.6, WHITE, opacity=0.8)


def star(colours=GOLD, outline=4.5):
    facets = around(5, path("M0 0V-60L16-22Z", "#e86f00", opacity=0.16))
    body = solid(spikes(5, 54, 27, 0.22), colours, outline, facets, depth=4)
    return group(body, shine("M-9-17L-2-32", 4), shine("M-30-11L-19-13", 4), y=4)


def goldfish():
    """The currency: a fat golden fantail leaping to the right, with coin-like scales."""
    scales = line("M-14-12q-8 7 0 14q-8 7 0 14M-2-18q-8 7 0 14q-8 7 0 14q-8 7 0 14", 2.6, "#e8820c")
    return group(
        solid("M-18 0C-24-20-36-34-52-30C-55-16-48-6-42 0C-48 6-55 16-52 30C-36 34-24 20-18 0Z", ORANGE, 4.5,
              line("M-26-5L-43-20M-26 5L-43 20", 2.6, "#fff0a8"), depth=3),
        solid("M-10-22C-16-40 4-46 24-25Z", ORANGE, depth=2),
        solid("M-2 24C-8 42 10 42 18 24Z", ORANGE, depth=2),
        solid("M-27 0C-18-36 40-40 47 0C42 38-18 36-27 0Z", ("#fff7a8", "#ffd42e", "#ffab14"), 4.5, scales),
        circle(26, -6, 6, OUTLINE), circle(24.5, -8.3, 2.2, WHITE),
        ellipse(19, 7, 5.5, 3.6, "#ff7a4a", opacity=0.6), line("M32 9q5 4 10-1", 3), shine("M0-19Q9-24 18-22", 4),
        rotate=-20, x=5, y=-1, scale=0.92,
    )


def bomb():
    return (
        cord("M19-22Q26-40 36-35", 4, "#f3d9a4", 3)
        + group(solid(slab(-11, -46, 22, 18, 4), STEEL, depth=2), x=-5, y=8, rotate=38)
        + solid(oval(-5, 9, 37), NIGHT, 4.5, group(paw_print("#a9a9e0"), x=-3, y=12, scale=0.42), depth=7)
        + shine("M-31 2Q-28-14-13-18")
        + group(path(spikes(7, 14, 7), ORANGE, 2.5), circle(0, 0, 4.5, "#fff7c0"), x=37, y=-36)
    )


def paw_print(fill, outline=0):
    toes = (group(ellipse(0, 0, 10.5, 14, fill, outline), x=x, y=y, rotate=turn) for x, y, turn in TOES)
    return path(PAD, fill, outline) + "".join(toes)


def paw(fur=GINGER):
    """A raised foreleg, pads towards us."""
    outline = ("M-23 44L-26 22C-46 10-48-22-29-25C-30-46-6-50 0-37C6-50 30-46 29-25C48-22 46 10 26 22L23 44"
               "Q0 51-23 44Z")
    stripes = mirrored(path("M-30 28L-8 33L-30 38Z", "#e0741c"))
    pads = group(paw_print(PINK, 4), y=-9, scale=0.72)
    return solid(outline, fur, 4.5, ellipse(0, -14, 46, 37, "#fff6e6"), stripes) + pads + shine("M-8 1q3-5 7-5", 3)


def yarn(colours=RAINBOW, tail=True):
    """A ball wound in three directions."""

    def winding(strands, turn):
        arcs = (cord(f"M-50 {y + 9}Q0 {y - 15} 50 {y + 9}", 8.4, colours[i % len(colours)], 1.1) for i, y in strands)
        return group(*arcs, rotate=turn)

    windings = (
        winding(enumerate(range(-36, 45, 10)), 62)
        + winding(((5, -29), (4, -19), (3, -9)), -62)
        + winding(((0, 4), (1, 14), (2, 24), (3, 34), (4, 44)), -14)
    )
    loose_end = cord("M14 36Q32 48 39 38T47 35", 4.5, colours[0], 3) if tail else ""
    return loose_end + solid(oval(0, 0, 41), colours[:2], 4.5, windings, depth=7) + shine("M-30-12Q-25-27-10-31")


def clock(colours=BLUE):
    return (
        solid(slab(-10, -48, 20, 14, 4), GOLD, 4, depth=2)
        + solid(oval(0, 6, 41), colours)
        + circle(0, 6, 30, CREAM, 3)
        + group(around(4, line("M0-25v4", 3, "#c79560")), line("M0-15V0L12 8", 5), circle(0, 0, 4, RED[1]), y=6)
    )


def cloud(colours=SNOW):
    d = "M-26 28C-54 28-54-8-30-9C-30-38 12-42 18-16C52-22 58 28 28 28Z"
    return solid(d, colours) + shine("M-20-12Q-17-24-5-25", 4)


def trophy():
    return (
        mirrored(cord("M-24-31H-41Q-43-4-18-1", 5, GOLD[1], 4))
        + solid("M-7 6H7Q7 24 16 30H-16Q-7 24-7 6Z", GOLD, depth=2)
        + solid("M-29-42H29C31-4 18 13 0 13S-31-4-29-42Z", GOLD, 4.5, group(paw_print("#e8820c"), y=-17, scale=0.34))
        + solid(slab(-25, 29, 50, 16, 5), ("#b5703c", "#7c4526"), depth=2)
        + shine("M-21-33Q-21-17-17-9", 4)
    )


def crown():
    tips = ((-40, -22), (0, -35), (40, -22))
    return (
        solid("M-33 30L-41-20L-18 0L0-32L18 0L41-20L33 30Q0 38-33 30Z", GOLD)
        + "".join(circle(x, y, 7, GOLD, 4) for x, y in tips)
        + circle(0, 16, 7, RED, 3) + mirrored(circle(20, 17, 4.5, BLUE, 3))
    )


def gift():
    return (
        mirrored(solid("M0-22C-10-54-44-44-28-24Z", GOLD, depth=3))
        + solid(slab(-35, -8, 70, 52, 7), RED, 4.5, rect(-9, -10, 18, 60, 0, GOLD, 3))
        + solid(slab(-42, -24, 84, 22, 6), RED, 4.5, rect(-10, -30, 20, 40, 0, GOLD, 3), depth=3)
        + shine("M-34-16h13", 3.5)
    )


def calendar(*page):
    return (
        solid(slab(-40, -36, 80, 80, 11), CREAM, 4.5, rect(-44, -40, 88, 26, 0, RED, 3.5))
        + mirrored(rect(-25, -46, 10, 20, 5, STEEL, 3.5))
        + group(*page, y=14)
    )


def tick(colour=GREEN[0]):
    return cord("M-28 2L-9 22L29-22", 17, colour, 5)


def lock():
    return (
        cord("M-20-4V-20A20 20 0 0 1 20-20V-4", 9, "#cdd5e4")
        + solid(slab(-35, -9, 70, 54, 12), GOLD)
        + circle(0, 12, 7.5, OUTLINE) + line("M0 14V28", 7) + shine("M-26 12V4q0-4 5-4", 4)
    )


def cat_face(fur=GINGER, happy=True):
    """A small emblem of a cat, for places too tiny for the whole character."""
    ear = solid("M-41-6Q-46-30-39-43Q-22-40-10-26Z", fur, depth=2) + path("M-36-20L-35-34L-22-27Z", "#ff9fb2")
    markings = ellipse(0, 21, 19, 14, "#fff6e6") + line("M0-30v11M-11-29l1 8M11-29l-1 8", 4.5, OUTLINE, opacity=0.22)
    eye = line("M-27 4q8-11 16 0", 4) if happy else ellipse(-19, 1, 6, 7.5, OUTLINE) + circle(-20, -2, 2.4, WHITE)
    return (
        mirrored(ear)
        + solid("M0-30C28-30 45-14 45 8S26 39 0 39S-45 30-45 8S-28-30 0-30Z", fur, 4.5, markings, depth=4)
        + mirrored(eye, ellipse(-29, 15, 7, 4.5, "#ff7f96", opacity=0.7), line("M0 15q-2 10-10 5", 3),
                   line("M-39 12l-11-2M-38 20l-10 3", 2.5))
        + path("M-4.5 10h9L0 15Z", "#ff7f96", 2.5)
    )


def super_cat_card():
    face = rect(-25, -36, 50, 72, 6, PURPLE, 3) + group(cat_face(), y=4, scale=0.46)
    return group(solid(slab(-33, -44, 66, 88, 10), GOLD, depth=3), face, sparkle(-13, -25, 7), sparkle(14, 27, 5),
                 rotate=8)


def glyph_arrow(colour=WHITE):
    """A block arrow pointing right."""
    return path("M-34-13H0V-33L37 0L0 33V13H-34Z", colour, 6)


def glove(pressed=False):
    """A white paw glove pointing up; its fingertip is at (-12, -56), or 6 lower when pressed."""
    tip = -39 if pressed else -45
    outline = (f"M-23 2V{tip}a11 11 0 0 1 22 0V-16C4-25 16-22 18-12C25-19 36-14 35-2C42 16 32 32 24 38H-16"
               "C-28 30-46 14-42 2C-38-6-28-3-23 2Z")
    pads = ellipse(-12, tip + 2, 5, 6.5, PINK) + group(paw_print(PINK), x=5, y=13, scale=0.42)
    return (
        solid(outline, ("#ffffff", "#f3e9e6"), 4, pads, depth=4)
        + line("M-1-16v7M18-12v5M-23 2v8", 3)
        + solid(slab(-22, 35, 52, 17, 7), ORANGE, 4, depth=3)
    )
