"""The settings that turn any food into a special, showing what it will do."""

from parts.finish import GOLD, NIGHT, RED, STEEL, WHITE, around, halo, oval, shine, slab, solid, spikes
from parts.style import circle, clipped, darker, group, lighter, line, path


def with_rays(drawing, colour, rays):
    """The food on a striped token with an arrowhead for each (degrees from up, is wide) ray and its opposite."""
    stripes = heads = ""
    for turn, wide in rays:
        half = 27 if wide else 19 if len(rays) < 4 else 12
        stripes += group(line("M-24-40V40M-8-40V40M8-40V40M24-40V40", 8, WHITE, opacity=0.9 / len(rays)), rotate=turn)
        head = path(f"M0-50L{half}-29Q0-35 {-half}-29Z", RED if wide else WHITE, 3.5)
        heads += around(2, head, start=turn)
    token = (circle(0, 0, 39, (lighter(colour, 0.25), colour)) + clipped(circle(0, 0, 36), stripes)
             + circle(0, 0, 39, "none", 3.5, ink=darker(colour, 0.6)))
    return halo(52, "#ffe14a", 0.8) + token + group(drawing, scale=0.7) + heads


def in_bomb(drawing, colour, is_super=False):
    """The food in the porthole of a lit bomb."""
    blaze = path(spikes(12, 48, 39), GOLD, 3) if is_super else halo(52, colour, 0.75)
    shell = solid(oval(0, 0, 41 if is_super else 44), RED if is_super else NIGHT, 4, depth=3)
    cap = group(solid(slab(-10, -52, 20, 14, 3), STEEL, 3.5, depth=1), rotate=42)
    window = circle(0, 0, 33, (WHITE, lighter(colour, 0.4)), 2.5)
    flame = group(path(spikes(7, 13, 6.5), ("#ffe56b", "#ff6a1c"), 2.5), circle(0, 0, 4, WHITE), x=37, y=-37)
    gleam = shine("M-36-13Q-31-28-18-34", 3)
    return group(blaze, cap, shell, window, group(drawing, scale=0.68), gleam, x=-1, y=2) + flame
