"""Small drawing helpers for characters: symmetric outlines, limbs, puffs, stars and hearts."""

import math
import random
import re

from parts.finish import spikes
from parts.style import OUTLINE, circle, clipped, cord, darker, group, lighter, line, path, ring, shape, shine

INK = 6  # the width of a character's outline
WHITE = "#fffaf0"
GOLD = "#ffc933"
RED = "#e8453c"
PINK = "#ff9db4"


def soft(colour):
    """The colour as a gentle top-to-bottom gradient."""
    return (lighter(colour, 0.2), colour, darker(colour, 0.1))


def symmetric(half):
    """Closes a path that runs from x = 0 back to x = 0 (absolute M, L, Q and C only) with its mirror image."""
    way_back = []
    start = None
    for command, numbers in re.findall(r"([MLQC])([^MLQC]+)", half):
        values = [float(value) for value in numbers.split()]
        points = [f"{-x:g} {y:g}" for x, y in zip(values[::2], values[1::2])]
        if start:
            way_back.append(command + " ".join([*reversed(points[:-1]), start]))
        start = points[-1]
    return half + "".join(reversed(way_back)) + "Z"


def filled(d, fill, *details, outline=INK):
    """An outlined shape whose details stay inside it."""
    return path(d, fill) + clipped(path(d, "#000"), *details) + line(d, outline)


def tube(d, width, colour, outline=INK):
    """A cord in a character's ink: a tail, a handle, a rope."""
    return cord(d, width, colour, outline)


def band(d, width, colour, **attributes):
    """A stroke with square ends."""
    return shape("path", d=d, stroke=colour, stroke_width=width, stroke_linejoin="round", **attributes)


def puff(blobs, colour, outline=INK):
    """Overlapping (x, y, radius) circles under one outline."""
    rim = "".join(circle(x, y, r + outline, OUTLINE) for x, y, r in blobs) if outline else ""
    return rim + "".join(circle(x, y, r, colour) for x, y, r in blobs)


def sheen(d, width=6, opacity=0.55):
    """The softer shine of fur and cloth."""
    return shine(d, width, opacity)


def star(x, y, r, colour=GOLD, outline=4, rotate=0):
    return group(path(spikes(5, r, r * 0.52), soft(colour), outline), x=x, y=y, rotate=rotate)


HEART = symmetric("M0 -14C8 -34 38 -30 38 -6C38 12 14 26 0 36")


def heart(x, y, scale=1, colour="#ff5c7c", rotate=0):
    return group(path(HEART, soft(colour), 5), sheen("M-27 -8Q-26 -18 -16 -18", 5), x=x, y=y, scale=scale,
                 rotate=rotate)


def flower(x, y, r, colour, centre=GOLD):
    petals = puff([(px, py, r * 0.45) for px, py in ring(5, r * 0.6, -math.pi / 2)], colour, 3.5)
    return group(petals, circle(0, 0, r * 0.3, centre, 3), x=x, y=y)


def drop(x, y, scale=1, rotate=0):
    return group(path(symmetric("M0 -18C5 -8 11 -2 11 5C11 12 6 16 0 16"), ("#d8f3ff", "#6cc6f5"), 3.5),
                 circle(-4, 5, 2.5, "#ffffff"), x=x, y=y, scale=scale, rotate=rotate)


def paw_print(x, y, scale, colour):
    toes = "".join(circle(px, py, 6, colour) for px, py in ((-16, -4), (-6.5, -15), (6.5, -15), (16, -4)))
    return group(path(symmetric("M0 -4C8 -4 14 7 13 12C12 18 5 15 0 15"), colour), toes, x=x, y=y, scale=scale)


def rays(x, y, colour="#ffffff", opacity=0.25, count=14, reach=1500):
    """A sunburst."""
    half = round(reach * math.tan(math.pi / count / 2))
    beam = path(f"M0 0L{-half} {-reach}H{half}Z", colour)
    return group(*(group(beam, rotate=round(360 * i / count, 1)) for i in range(count)), x=x, y=y, opacity=opacity)


def confetti(seed, count, left, top, width, height):
    chance = random.Random(seed)
    colours = ("#ff6f9c", GOLD, "#5bc0f0", "#7ed957", "#b48cf2")
    return "".join(
        group(path("M-9 -5H9V5H-9Z", colours[i % 5]), x=left + chance.randrange(width),
              y=top + chance.randrange(height), rotate=chance.randrange(180))
        for i in range(count))


def question_mark(x, y, scale=1, colour=GOLD):
    return group(tube("M-24 -24C-24 -58 26 -58 26 -26C26 -6 0 -8 0 14", 17, colour, 5), circle(0, 46, 12, colour, 5),
                 x=x, y=y, scale=scale)


def snore(x, y, frame=0):
    """Three letters Z drifting up."""
    letter = tube("M-11 -12H11L-11 12H11", 6, "#cfe0ff", 4)
    return "".join(group(letter, x=x + 30 * i + 6 * frame, y=y - 46 * i - 14 * frame, scale=0.7 + 0.3 * i, rotate=12)
                   for i in range(3))


def envelope(x, y, scale=1, rotate=0):
    return group(path("M-66 -44H66V44H-66Z", soft("#fff3da"), 5), line("M-66 44L-16 0M66 44L16 0", 3.5),
                 path("M-66 -44L0 14L66 -44Z", WHITE, 4), heart(0, 8, 0.42, RED), x=x, y=y, scale=scale, rotate=rotate)


def dish(x, y, scale=1, colour="#5bc0f0", meal=""):
    """A cat's bowl; the meal is drawn about the middle of its rim."""
    bowl = path("M-56 0Q0 20 56 0L68 38Q0 62 -68 38Z", soft(colour), 5) + paw_print(0, 31, 0.55, WHITE)
    return group(path("M-56 0C-56 -18 56 -18 56 0Q0 24 -56 0Z", darker(colour, 0.35), 5), meal, bowl, x=x, y=y,
                 scale=scale)
