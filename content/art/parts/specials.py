"""What turns any food into a special: one overlay per kind, drawn over and around the food at its full size, so that
the food is read first and what it will do second."""

from parts.finish import GOLD, WHITE, spikes
from parts.style import circle, cord, group, lighter, line, path, sparkle

# Half the width of a ray's shaft and of its heads: slim, wide (fires three cells across), and slim among many.
SHAFTS = {"slim": (3.4, 15), "wide": (4.5, 18), "crowded": (3, 12)}


def ray(turn, shaft, head, colours, doubled):
    """A ray through the middle of the cell, turned clockwise from up: its shaft, which the food hides, and its two
    heads, which stand over the food's edges. A wide ray has a second head inside the first."""
    tip, neck = 51, 51 - head * 1.15

    def arrowhead(inset):
        d = f"M0-{tip - inset}L{head}-{neck - inset}Q0-{neck - inset + 5}-{head}-{neck - inset}Z"
        return path(d, outline=7) + path(d, colours)

    one_head = (arrowhead(head * 0.62) if doubled else "") + arrowhead(0)
    shaft_d = f"M0-{neck}V{neck}"
    behind = group(line(shaft_d, shaft * 2 + 7), line(shaft_d, shaft * 2, colours[-1]), rotate=turn)
    front = group(one_head, rotate=turn) + group(one_head, rotate=turn + 180)
    return behind, front


def rays_of(rays):
    """What goes behind the food and what goes before it, for a ray in each (degrees from up, is wide) direction."""
    behind = front = ""
    for turn, wide in rays:
        kind = "wide" if wide else "crowded" if len(rays) > 2 else "slim"
        shaft, head = SHAFTS[kind]
        back, ahead = ray(turn, shaft, head, GOLD if wide else (WHITE, "#e3ebf7"), wide)
        behind += back
        front += ahead
    return behind, front


def with_rays(drawing, rays):
    """The food, and through it a ray for each direction: each fires both ways along it."""
    behind, front = rays_of(rays)
    return behind + drawing + front


def arrowheads(rays):
    """The heads alone, as they stand over the food: a chain would hide them, so they are drawn again over it."""
    return rays_of(rays)[1]


def fuse(x, y, size=1.0):
    """A lit fuse that rises from the food's shoulder."""
    flame = group(path(spikes(7, 13, 6.5), ("#ffe56b", "#ff6a1c"), 2.5), circle(0, 0, 4, WHITE), x=x + 10 * size,
                  y=y - 12 * size, scale=size)
    return cord(f"M{x - 6} {y + 6}q4-12 {10 * size}-{18 * size}", 4, "#c9a27a", 3) + flame


def in_bomb(drawing, colour, is_super=False):
    """The food in the middle of a blast about to go off: a spiked ring in its own colour, or in gold and red for the
    larger blast, and a lit fuse."""
    if is_super:
        inner = group(path(spikes(14, 47, 39, 0.2), ("#ffb08a", "#ff6a4d"), 3), rotate=360 / 28)
        blast = (path(spikes(14, 54, 44, 0.2), GOLD, 3.5) + inner + sparkle(-40, -38, 9, WHITE, 2)
                 + sparkle(41, 38, 8, WHITE, 2))
    else:
        blast = path(spikes(12, 53, 44, 0.25), (lighter(colour, 0.75), lighter(colour, 0.4)), 3.5)
    return blast + group(drawing, scale=0.86) + fuse(30, -32, 1.1 if is_super else 1.0)
