"""The settings that turn any food into a special, showing what it will do."""

from parts.finish import GOLD, NIGHT, RED, STEEL, WHITE, around, halo, oval, slab, solid, spikes
from parts.style import OUTLINE, circle, group, lighter, mix, path, shine


def cut_out(drawing):
    """The drawing with a white edge, like a sticker, which parts its outline from a dark ground."""
    edge = ('<feGaussianBlur in="SourceAlpha" stdDeviation="1.9"/>'
            '<feColorMatrix values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 14 -0.8"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>')
    return (f'<filter id="cut_out" x="-25%" y="-25%" width="150%" height="150%">{edge}</filter>'
            f'<g filter="url(#cut_out)">{drawing}</g>')


def with_rays(drawing, rays):
    """The food on a plate that points both ways along each (degrees from up, is wide) ray.

    The plate is dark, as a bomb is, so that specials stand out on the cream board by their outline alone.
    """
    rims = plates = heads = ""
    for turn, wide in rays:
        half = {1: 29, 2: 19, 4: 14}[len(rays)] + (6 if wide else 0)
        shoulder = 47 - half * 0.75
        plate = f"M0-47L{half}-{shoulder}V{shoulder}L0 47L-{half} {shoulder}V-{shoulder}Z"
        rims += group(path(plate, OUTLINE, 7), rotate=turn)
        plates += group(path(plate, RED[1] if wide else mix(*NIGHT, 0.45)), rotate=turn)
        heads += around(2, path("M0-41L10-33H-10Z", GOLD[0], 3, ink=GOLD[0]), start=turn)
    return rims + plates + heads + cut_out(group(drawing, scale=0.6))


def in_bomb(drawing, colour, is_super=False):
    """The food in the porthole of a lit bomb."""
    blaze = path(spikes(12, 48, 39), GOLD, 3) if is_super else halo(52, colour, 0.75)
    shell = solid(oval(0, 0, 41 if is_super else 44), RED if is_super else NIGHT, 4, depth=3)
    cap = group(solid(slab(-10, -52, 20, 14, 3), STEEL, 3.5, depth=1), rotate=42)
    window = circle(0, 0, 33, (WHITE, lighter(colour, 0.4)), 2.5)
    flame = group(path(spikes(7, 13, 6.5), ("#ffe56b", "#ff6a1c"), 2.5), circle(0, 0, 4, WHITE), x=37, y=-37)
    gleam = shine("M-36-13Q-31-28-18-34", 3)
    return group(blaze, cap, shell, window, group(drawing, scale=0.68), gleam, x=-1, y=2) + flame
