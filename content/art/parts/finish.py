"""Palette, outlines and shading for small objects. An object is drawn about the origin, 100 units across."""

import math

from parts.picture import Picture
from parts.style import FONT, OUTLINE, clipped, darker, group, path, stroke, unique_id

WHITE = "#ffffff"
CREAM = ("#fffaf0", "#ffe6bd")
GOLD = ("#ffe56b", "#ff9d1c")
GREEN = ("#9be84e", "#3fa82c")
ORANGE = ("#ffc24a", "#f47a18")
BLUE = ("#6fd6ff", "#2585e4")
RED = ("#ff8080", "#e0304a")
GREY = ("#d5d0cf", "#948b8d")
PURPLE = ("#c08bff", "#7138d0")
PINK = ("#ffc1d2", "#ff7fa6")
TEAL = ("#7eead6", "#21ab9f")
WOOD = ("#e8a962", "#b86c30")
SNOW = ("#ffffff", "#d5e2f2")
STEEL = ("#f0f4fa", "#8f9bb3")
NIGHT = ("#6d6db0", "#33335e")


def polar(radius, degrees):
    """The point at that distance from the origin, clockwise from straight up."""
    angle = math.radians(degrees)
    return round(radius * math.sin(angle), 2), round(-radius * math.cos(angle), 2)


def oval(x, y, rx, ry=None):
    """Path data of an ellipse."""
    ry = ry or rx
    return f"M{x - rx} {y}a{rx} {ry} 0 1 1 {2 * rx} 0a{rx} {ry} 0 1 1 {-2 * rx} 0Z"


def slab(x, y, width, height, radius):
    """Path data of a rounded rectangle."""
    arc, across, down = f"a{radius} {radius} 0 0 1 ", width - 2 * radius, height - 2 * radius
    return (
        f"M{x + radius} {y}h{across}{arc}{radius} {radius}v{down}{arc}{-radius} {radius}"
        f"h{-across}{arc}{-radius} {-radius}v{-down}{arc}{radius} {-radius}Z"
    )


def spikes(count, outer, inner, rounding=0.0):
    """Path data of a star; `rounding` is the share of each side that curves into its corner."""
    corners = [polar(inner if i % 2 else outer, i * 180 / count) for i in range(2 * count)]
    d = ""
    for i, (x, y) in enumerate(corners):
        before, after = (
            f"{x + (ox - x) * rounding:.2f} {y + (oy - y) * rounding:.2f}"
            for ox, oy in (corners[i - 1], corners[(i + 1) % len(corners)])
        )
        d += f"{'L' if i else 'M'}{before}Q{x} {y} {after}"
    return d + "Z"


def solid(d, colours, outline=4.5, *markings, depth=5):
    """A rounded body: gradient, markings kept inside it, shade at the lower right, light at the top, an outline."""
    outside = f"M-2000-2000H2000V2000H-2000Z{d}"
    shade = path(outside, darker(colours[-1], 0.45), fill_rule="evenodd", opacity=0.3)
    light = path(outside, WHITE, fill_rule="evenodd", opacity=0.35)
    relief = group(shade, x=-depth * 0.5, y=-depth - outline / 2) + group(light, y=depth * 0.5 + outline / 2)
    return path(d, colours) + clipped(path(d), *markings, relief) + path(d, outline=outline)


def radial(*stops):
    """A radial gradient from (offset, colour, opacity) stops: its definition, and the fill that refers to it."""
    name = unique_id("r", stops)
    body = "".join(f'<stop offset="{at}" stop-color="{c}" stop-opacity="{alpha}"/>' for at, c, alpha in stops)
    return f'<radialGradient id="{name}">{body}</radialGradient>', f"url(#{name})"


def halo(radius, colour=WHITE, core=0.0, strength=1.0):
    """A soft disc, even out to `core` of its radius."""
    definition, fill = radial((core, colour, strength), ((1 + core) / 2, colour, strength * 0.38), (1, colour, 0))
    return definition + path(oval(0, 0, radius), fill)


def around(count, *children, start=0):
    """Copies of the children, turned evenly about the origin."""
    return "".join(group(*children, rotate=start + i * 360 / count) for i in range(count))


def text(words, x, y, size, fill=WHITE, outline=0, ink=OUTLINE, weight=0.07):
    """Centred, fattened lettering on the baseline y."""

    def layer(colour, width):
        return (
            f'<text x="{x}" y="{y}" font-family="{FONT}" font-weight="bold" font-size="{size}" text-anchor="middle" '
            f'fill="{colour}" {stroke(width, colour)}>{words}</text>'
        )

    return (layer(ink, size * weight + 2 * outline) if outline else "") + layer(fill, size * weight)


def centred(name, size, *children, span=108, density=1.0):
    """A square picture that shows `span` units about the origin."""
    return Picture(name, size, size, group(*children, x=size / 2, y=size / 2, scale=size / span), density=density)
