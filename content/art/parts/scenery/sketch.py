"""A pen for things that stand on the ground, and a stage to stand them on."""

import re

from parts.style import darker, lighter, mix, ring, unique_id

GLASS = "#a9dcf2"
LAMPLIGHT = "#ffe9a3"
GOLD = "#ffcb45"
WHITE = "#fffaf0"
WOOD = "#b07a4c"
IRON = "#5c5566"
RED = "#e4574c"


class Sketch:
    """Drawn about the middle of its foot with y upwards; x is always a shape's centre and y its bottom.

    Solid shapes are lit from the left and edged in a darker tone of their own colour. The edge takes its width from
    the stage, so one sketch serves both an outlined map and a backdrop without outlines.
    Paths use absolute M, L, Q and C only, so that the sketch knows its own extent.
    """

    def __init__(self):
        self.elements = []
        self.half_width = 0
        self.height = 0

    def svg(self):
        return "".join(self.elements)

    def _reach(self, x, y):
        self.half_width = max(self.half_width, abs(x))
        self.height = max(self.height, y)

    def _add(self, element, colour, flat):
        paint = f'fill="{colour}"' if flat else f'fill="url(#lit{colour[1:]})" stroke="{darker(colour, 0.5)}"'
        self.elements.append(f"<{element} {paint}/>")
        return self

    def _trace(self, d):
        numbers = [float(n) for n in re.findall(r"-?\d+\.?\d*", d)]
        for x, y in zip(numbers[::2], numbers[1::2]):
            self._reach(x, y)

    def path(self, d, colour, flat=False):
        self._trace(d)
        return self._add(f'path d="{d}Z"', colour, flat)

    def line(self, d, colour, width=3):
        self._trace(d)
        self.elements.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}"/>')
        return self

    def box(self, x, y, w, h, colour, radius=2, flat=False):
        self._reach(abs(x) + w / 2, y + h)
        return self._add(f'rect x="{x - w / 2:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{radius}"', colour, flat)

    def disc(self, x, y, r, colour, ry=None, flat=False):
        """Unlike the other shapes, placed by its centre."""
        self._reach(abs(x) + r, y + (ry or r))
        return self._add(f'ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{r:g}" ry="{ry or r:g}"', colour, flat)

    def taper(self, x, y, bottom, top, h, colour, flat=False):
        a, b = bottom / 2, top / 2
        return self.path(f"M{x - a} {y}L{x - b} {y + h}L{x + b} {y + h}L{x + a} {y}", colour, flat)

    def dome(self, x, y, w, h, colour, flat=False):
        a = w / 2
        return self.path(
            f"M{x - a} {y}C{x - a} {y + h * 0.6} {x - a * 0.55} {y + h} {x} {y + h}"
            f"C{x + a * 0.55} {y + h} {x + a} {y + h * 0.6} {x + a} {y}",
            colour,
            flat,
        )

    def arch(self, x, y, w, h, colour, flat=True):
        a, spring = w / 2, y + h - w / 2
        d = f"M{x - a} {y}L{x - a} {spring}C{x - a} {spring + a * 1.33} {x + a} {spring + a * 1.33} {x + a} {spring}"
        return self.path(f"{d}L{x + a} {y}", colour, flat)

    def onion(self, x, y, w, colour, stripe=None):
        a, top = w / 2, y + w * 1.2

        def side(k):
            return f"{x + a * 1.75 * k:.1f} {y + w * 0.55} {x + a * 0.2 * k:.1f} {y + w * 0.8} {x} {top}"

        back = f"C{x + a * 0.2} {y + w * 0.8} {x + a * 1.75} {y + w * 0.55} {x + a * 0.65} {y}"
        self.path(f"M{x - a * 0.65} {y}C{side(-1)}{back}", colour)
        for k in (-0.62, 0, 0.62) if stripe else ():
            self.line(f"M{x + a * 0.65 * k - 3:.1f} {y + 3}C{side(k + 0.12)}", stripe, w / 10)
        return self.line(f"M{x} {top}L{x} {top + 14}", GOLD, 4).disc(x, top, 5, GOLD)

    def roof(self, x, y, w, h, colour, top=0.7):
        """A tiled roof seen from its long side."""
        self.taper(x, y, w, w * top, h, colour)
        for i in (1, 2):
            a = w / 2 * (1 - (1 - top) * i / 3) - 5
            self.line(f"M{x - a:.0f} {y + h * i / 3:.0f}L{x + a:.0f} {y + h * i / 3:.0f}", darker(colour, 0.16), 2)
        return self

    def eaves(self, x, y, w, h, colour, top=0.5):
        """A roof whose corners sweep upwards."""
        a, b = w / 2, w / 2 * top
        self.path(
            f"M{x - a} {y + h * 0.4}Q{x - a * 0.7} {y + h * 0.3} {x - b} {y + h}L{x + b} {y + h}"
            f"Q{x + a * 0.7} {y + h * 0.3} {x + a} {y + h * 0.4}Q{x + a * 0.92} {y} {x + a * 0.7} {y}"
            f"L{x - a * 0.7} {y}Q{x - a * 0.92} {y} {x - a} {y + h * 0.4}",
            colour,
        )
        for k in range(-3, 4):
            self.line(f"M{x + k * a * 0.22:.0f} {y + 3}L{x + k * b * 0.28:.0f} {y + h - 3}", darker(colour, 0.18), 2)
        return self

    def windows(self, x, y, columns, rows, dx, dy, w, h, colour=GLASS, arched=False):
        for row in range(rows):
            for column in range(columns):
                left = x + (column - (columns - 1) / 2) * dx
                if arched:
                    self.arch(left, y + row * dy, w, h, colour)
                else:
                    self.box(left, y + row * dy, w, h, colour, flat=True)
        return self

    def casement(self, x, y, w=22, h=24, colour=GLASS):
        self.box(x, y - 3, w + 6, h + 6, WHITE).box(x, y, w, h, colour, flat=True)
        return self.line(f"M{x} {y}L{x} {y + h}M{x - w / 2} {y + h / 2}L{x + w / 2} {y + h / 2}", WHITE, 2)

    def columns(self, x, y, count, dx, w, h, colour):
        for i in range(count):
            self.box(x + (i - (count - 1) / 2) * dx, y, w, h, colour)
        return self

    def portico(self, x, y, count, dx, h, colour):
        w = count * dx
        self.box(x, y, w - 8, h, darker(colour, 0.35), flat=True).columns(x, y, count, dx, dx * 0.52, h, colour)
        self.box(x, y + h, w + 6, 12, colour).taper(x, y + h + 12, w + 16, 0, w * 0.22, colour)
        return self.taper(x, y + h + 17, w * 0.6, 0, w * 0.12, darker(colour, 0.16), flat=True)

    def awning(self, x, y, w, h, colour, stripes=7):
        for i in range(stripes):
            left, tone = x + (i - (stripes - 1) / 2) * w / stripes, WHITE if i % 2 else colour
            self.disc(left, y, w / stripes / 2, tone).box(left, y, w / stripes, h, tone, 0, flat=True)
        return self.box(x, y + h, w + 4, 5, colour)

    def clock(self, x, y, r, face=WHITE, hands=IRON):
        self.disc(x, y, r + 5, GOLD).disc(x, y, r, face, flat=True)
        for dx, dy in ring(12, r * 0.8):
            self.disc(x + dx, y + dy, 1.5, hands, flat=True)
        return self.line(f"M{x} {y + r * 0.65}L{x} {y}L{x + r * 0.45} {y - r * 0.2}", hands, 3)

    def flag(self, x, y, colour=RED):
        self.line(f"M{x} {y}L{x} {y + 40}", IRON, 3)
        return self.path(f"M{x} {y + 40}Q{x + 16} {y + 42} {x + 32} {y + 30}Q{x + 14} {y + 28} {x} {y + 21}", colour)

    def wheels(self, y, r, *xs):
        for x in xs:
            self.disc(x, y, r, IRON).disc(x, y, r * 0.45, WHITE, flat=True)
        return self

    def put(self, other, x=0, y=0, scale=1, turn=0):
        self._reach(abs(x) + other.half_width * scale, y + other.height * scale)
        self.elements.append(f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{other.svg()}</g>')
        return self


class Stage:
    """Stands sketches in a picture. Each sketch is written out once, however often it is shown."""

    def __init__(self):
        self.names = {}

    def show(self, sketch, x, y, scale=1, edge=0):
        name = self.names.setdefault(sketch, f"sketch{len(self.names)}")
        transform = f"translate({x:.0f} {y:.0f}) scale({scale:.2f} {-scale:.2f})"
        return f'<use xlink:href="#{name}" transform="{transform}" stroke-width="{edge / scale:.2f}"/>'

    def finish(self, *layers):
        """The picture's body: the layers, after everything they refer to."""
        sketches = "".join(f'<g id="{name}">{sketch.svg()}</g>' for sketch, name in self.names.items())
        lights = "".join(_light("#" + code) for code in sorted(set(re.findall(r"#lit(\w{6})", sketches))))
        body = "".join(layers)
        return f'<defs>{lights}{sketches}</defs><g stroke-linejoin="round" stroke-linecap="round">{body}</g>'


def _light(colour):
    shade = mix(colour, "#5a4678", 0.16)
    stops = ((0, lighter(colour, 0.22)), (0.4, colour), (0.72, colour), (0.76, shade), (1, shade))
    tags = "".join(f'<stop offset="{offset}" stop-color="{tone}"/>' for offset, tone in stops)
    return f'<linearGradient id="lit{colour[1:]}">{tags}</linearGradient>'


def haze(colour, top, bottom, width, strength):
    """A veil that thickens downwards: distance, for whatever was drawn before it."""
    name = unique_id("haze", colour, strength)
    return (
        f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{colour}" stop-opacity="0"/>'
        f'<stop offset="1" stop-color="{colour}" stop-opacity="{strength}"/></linearGradient>'
        f'<rect y="{top}" width="{width}" height="{bottom - top}" fill="url(#{name})"/>'
    )
