"""The picture-book look: brown outlines, soft top-to-bottom gradients, a highlight, round corners."""

import math
import zlib

OUTLINE = "#4a2a22"
FONT = "Comfortaa"


def mix(a, b, amount):
    """The colour `amount` of the way from a to b."""
    channels = ((int(a[i : i + 2], 16), int(b[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in channels)


def lighter(colour, amount=0.3):
    return mix(colour, "#ffffff", amount)


def darker(colour, amount=0.25):
    return mix(colour, OUTLINE, amount)


def unique_id(prefix, *content):
    """An element id that depends only on its content, so parts can be combined without clashing."""
    return f"{prefix}{zlib.crc32(repr(content).encode()):x}"


def stroke(width=5, colour=OUTLINE):
    return f'stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def shape(tag, fill="none", outline=0, ink=OUTLINE, **attributes):
    """An SVG element. A fill of several colours is a top-to-bottom gradient; underscores in names become dashes."""
    gradient = ""
    if not isinstance(fill, str):
        name = unique_id("g", fill)
        stops = "".join(f'<stop offset="{i / (len(fill) - 1):.3f}" stop-color="{c}"/>' for i, c in enumerate(fill))
        gradient = f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">{stops}</linearGradient>'
        fill = f"url(#{name})"
    rest = " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f'{gradient}<{tag} fill="{fill}" {stroke(outline, ink) if outline else ""} {rest}/>'


def path(d, fill="none", outline=0, **attributes):
    return shape("path", fill, outline, d=d, **attributes)


def line(d, width=5, colour=OUTLINE, **attributes):
    return shape("path", "none", width, colour, d=d, **attributes)


def circle(x, y, r, fill="none", outline=0, **attributes):
    return shape("circle", fill, outline, cx=x, cy=y, r=r, **attributes)


def ellipse(x, y, rx, ry, fill="none", outline=0, **attributes):
    return shape("ellipse", fill, outline, cx=x, cy=y, rx=rx, ry=ry, **attributes)


def rect(x, y, width, height, radius=0, fill="none", outline=0, **attributes):
    return shape("rect", fill, outline, x=x, y=y, width=width, height=height, rx=radius, **attributes)


def group(*children, x=0, y=0, scale=1, rotate=0, flip=False, opacity=1):
    """Places children: scaled, mirrored and turned about their origin, which then moves to (x, y)."""
    transform = f"translate({x} {y}) rotate({rotate}) scale({-scale if flip else scale} {scale})"
    return f'<g transform="{transform}" opacity="{opacity}">{"".join(children)}</g>'


def clipped(outline_shape, *children):
    """Shows the children only inside the shape."""
    name = unique_id("c", outline_shape)
    return f'<clipPath id="{name}">{outline_shape}</clipPath><g clip-path="url(#{name})">{"".join(children)}</g>'


def mirrored(*children):
    """The children and their reflection in the vertical axis."""
    return group(*children) + group(*children, flip=True)


def stretched(x_scale, y_scale, *children):
    return f'<g transform="scale({x_scale} {y_scale})">{"".join(children)}</g>'


def ring(count, radius, phase=0):
    """Offsets of points spread evenly round a circle."""
    angles = (phase + i * math.tau / count for i in range(count))
    return [(round(radius * math.cos(a), 1), round(radius * math.sin(a), 1)) for a in angles]


def cord(d, width, colour, outline=4.5):
    """An outlined line."""
    return line(d, width + 2 * outline) + line(d, width, colour)


def shine(d, width=5, opacity=0.8):
    return line(d, width, "#ffffff", opacity=opacity)


def sparkle(x, y, size, fill="#ffffff", outline=0):
    return group(path("M0-10Q1.6-1.6 10 0Q1.6 1.6 0 10Q-1.6 1.6-10 0Q-1.6-1.6 0-10Z", fill, outline * 10 / size),
                 x=x, y=y, scale=size / 10)
