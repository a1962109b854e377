"""The cat rig: one construction for every cat, as a bust at the bar or as a whole figure.

Upright bodies are drawn about the centre of the head; the finished poses have their origin on the ground.
"""

import math
from dataclasses import dataclass, replace

from parts.cat_head import head
from parts.sketch import INK, PINK, band, filled, paw_print, symmetric, tube
from parts.style import OUTLINE, darker, ellipse, group, line, mirrored, path, stretched

GROUND = 274  # below the centre of the head, when standing
TABLE = 158  # the same for the edge of the bar
TORSO = symmetric("M0 50C40 50 62 66 72 100C84 140 94 178 87 210C81 240 40 246 0 246")


@dataclass(frozen=True)
class Garment:
    """Something to wear, as SVG for each layer of the rig."""

    hair: str = ""  # behind the head
    face: str = ""  # over the eyes
    hat: str = ""
    neck: str = ""  # under the chin
    shirt: str = ""  # cut to the torso
    cape: str = ""  # behind the body
    sleeve: str = ""  # a colour
    hides_ears: bool = False


@dataclass(frozen=True)
class Cat:
    fur: str
    coat: str = "plain"  # or tabby, patch, calico, cap, points, spots, split
    mark: str = "#8a5a3c"  # the colour of the markings
    second: str = "#6b5a60"  # a calico's third colour
    bib: str = "#fff6e4"  # muzzle, chest and socks; empty for none
    blaze: bool = False  # the bib's colour runs up between the eyes
    skull: str = "round"
    ears: str = "pointed"
    eyes: str = "round"
    iris: str = "#7cc043"
    odd_iris: str = ""
    nose: str = "#f7809a"
    lashes: bool = False
    freckles: bool = False
    quiff: bool = False
    build: float = 1.0  # the width of the body
    wears: tuple = ()

    def worn(self, layer):
        return "".join(getattr(garment, layer) for garment in self.wears)

    def wearing(self, *garments):
        return replace(self, wears=garments)

    @property
    def socks(self):
        return self.mark if self.coat == "points" else self.bib or self.fur

    @property
    def sleeve(self):
        return next((garment.sleeve for garment in self.wears if garment.sleeve), self.fur)


def body_markings(cat):
    if cat.coat == "tabby":
        return mirrored(*(path(f"M100 {y}Q66 {y} 52 {y + 12}Q70 {y + 18} 100 {y + 16}Z", cat.mark)
                          for y in (128, 160, 192)))
    if cat.coat == "spots":
        return mirrored(*(ellipse(x, y, 8, 6, cat.mark) for x, y in ((58, 118), (72, 150), (60, 178), (74, 204))))
    if cat.coat in ("patch", "calico", "cap", "split"):
        return ellipse(-78, 140, 40, 44, cat.mark) + ellipse(80, 196, 36, 34,
                                                             cat.second if cat.coat == "calico" else cat.mark)
    return ""


def torso(cat):
    belly = path(symmetric("M0 70C30 70 44 96 40 120C58 160 58 230 0 230"), cat.bib) if cat.bib else ""
    shadows = ellipse(0, 72, 84, 30, OUTLINE, opacity=0.18) + path("M-100 186Q0 268 100 186V260H-100Z", OUTLINE,
                                                                 opacity=0.1)
    return stretched(cat.build, 1, filled(TORSO, cat.fur, body_markings(cat), belly, cat.worn("shirt"), shadows))


def paw(cat, pads=False):
    """A paw with its toes down, or raised to show its pads."""
    detail = paw_print(0, 2, 0.72, PINK) if pads else line("M-8 21V10M8 21V10", 4)
    return ellipse(0, 0, 25, 23, cat.socks, 5.5) + detail


def arm(cat, side, hand):
    """An arm from the shoulder to `hand`, which is given for the right side."""
    shoulder = 54 * cat.build
    x, y = hand
    if x > 90:  # clear of the body, however stout
        x = round(x + 70 * max(0, cat.build - 0.9))
    elbow = (max(shoulder + 26, (shoulder + x) / 2 + 10), max(112, (106 + y) / 2) if y > 100 else 104)
    if x < shoulder and y > 200:
        elbow = (shoulder - 4, 170)
    d = f"M{shoulder} 108Q{elbow[0]} {elbow[1]} {x} {y}"
    limb = band(d, 47, OUTLINE) + line(d, 36, cat.sleeve)
    raised = y < 100 and x > 100
    angle = 0 if raised else math.degrees(math.atan2(y - elbow[1], x - elbow[0])) - 90
    return group(limb, group(paw(cat, raised), x=x, y=y, rotate=round(angle)), flip=side < 0)


def tail(cat, d):
    width = 40 if cat.skull == "fluffy" else 27
    colour = cat.mark if cat.coat in ("points", "cap", "patch", "calico", "split") else cat.fur
    rings = band(d, width, cat.mark, stroke_dasharray="13 17") if cat.coat in ("tabby", "spots") else ""
    return tube(d, width, colour) + rings


def foot(cat, x, y, rotate=0):
    return group(ellipse(0, 0, 34, 19, cat.socks, 5.5), line("M-8 17V6M10 17V6", 4), x=x, y=y, rotate=rotate)


def legs(cat, stance):
    """What shows behind the torso and what shows before it."""
    hip = 42 * cat.build
    if stance == "stand":
        return mirrored(tube(f"M{hip} 210V250", 44, cat.fur), foot(cat, hip + 6, 254)), ""
    if stance == "hop":
        kick = tube(f"M{hip} 210L{hip + 42} 232", 44, cat.fur) + foot(cat, hip + 58, 234, -48)
        return kick + group(tube(f"M{hip} 210L{hip - 6} 250", 44, cat.fur), foot(cat, hip, 254), flip=True), ""
    if stance == "sit":
        return mirrored(ellipse(hip + 28, 206, 40, 42, cat.fur, INK), foot(cat, hip + 46, 234)), ""
    sole = group(ellipse(0, 0, 29, 35, cat.socks, 5.5), paw_print(0, 3, 0.95, PINK), x=hip + 30, y=216, rotate=22)
    return "", mirrored(sole)


def upright(cat, mood="pleasant", left=(98, 178), right=(98, 178), stance="stand", tilt=0, wag=0, held="",
            gaze=(0, 0)):
    """A cat on its hind legs ("stand", "hop") or seated ("sit", "flop").

    The hands and what is `held` between body and paws are placed about the centre of the head, x outwards.
    """
    behind, before = legs(cat, stance)
    swish = tail(cat, f"M50 216C120 240 {160 + wag} 210 {148 + wag} 168S{150 + wag * 2} 122 {166 + wag * 2} 118")
    arms = ((-1, left), (1, right))
    outer = [(side, hand) for side, hand in arms if hand[0] > 90]
    inner = [(side, hand) for side, hand in arms if hand[0] <= 90]
    parts = (
        cat.worn("cape"), group(swish, flip=True), behind, *(arm(cat, *each) for each in outer), torso(cat), before,
        *(arm(cat, *each) for each in inner if each[1][1] > 200), cat.worn("neck"),
        group(group(head(cat, mood, gaze=gaze), y=-60), y=60, rotate=tilt), held,
        *(arm(cat, *each) for each in inner if each[1][1] <= 200),
    )
    return group(*parts, y=-GROUND if stance in ("stand", "hop") else 20 - GROUND)


def back(cat, d):
    """A body seen from the side, about its centre."""
    marks = ""
    if cat.coat in ("tabby", "spots"):
        marks = "".join(path(f"M{x - 11} -90Q{x - 12} -36 {x} -14Q{x + 10} -40 {x + 11} -90Z", cat.mark)
                        for x in (-70, -36, -2))
    elif cat.coat not in ("plain", "points"):
        marks = ellipse(-46, -44, 46, 40, cat.mark)
    return filled(d, cat.fur, marks, ellipse(10, 70, 110, 30, cat.bib or darker(cat.fur, 0.1)))


def on_all_fours(cat, mood, swings, lift=0, pitch=0, wag=0):
    """A cat going right. `swings` are the angles of the far hind, far fore, near hind and near fore legs."""

    def leg(x, angle, colour):
        limb = band("M0 0V62", 49, OUTLINE) + line("M0 -6V62", 38, colour)
        return group(limb, group(paw(cat), x=4, y=66), x=x, y=22, rotate=-angle)

    far = darker(cat.fur, 0.18)
    body = group(
        tail(cat, f"M-84 -14C-140 -20 {-150 + wag} -60 {-140 + wag} -96S{-150 + wag * 2} -136 {-160 + wag * 2} -140"),
        leg(-44, swings[0], far), leg(66, swings[1], far),
        back(cat, "M-106 0C-106 -70 -30 -60 20 -58C120 -62 124 56 30 56H-40C-84 56 -106 36 -106 0Z"),
        leg(-66, swings[2], cat.fur), leg(42, swings[3], cat.fur), rotate=pitch)
    top = group(cat.worn("neck"), head(cat, mood, turn=14, gaze=(3, 0)), x=74, y=-84 + pitch * 1.2, scale=0.88)
    return group(body, top, x=-12, y=-112 - lift)


def lying(cat, mood, breath=0, rump=0, wag=0, curled=False):
    """A cat on its belly, head to the right: a loaf, a crouch (`rump` raised) or curled up."""
    body = back(cat, f"M-116 20C-120 {-80 - breath} 10 {-84 - breath} 70 -30C110 10 100 60 50 60H-70Q-114 60 -116 20Z")
    behind = before = ""
    if curled:
        before = tail(cat, f"M-134 -50C-150 -8 -90 -12 -30 {-18 - wag}")
    else:
        behind = tail(cat, f"M-120 {-50 - rump * 2}C-176 -70 {-170 + wag} -120 {-164 + wag * 2} {-170 - rump * 2}")
        behind += ellipse(-96, -52, 40, 44, cat.fur, INK) if rump else ""
        before = foot(cat, -84, -19)
    top = group(head(cat, mood, turn=8), x=66, y=-92 if curled or rump else -116, rotate=10 if curled else 0,
                scale=0.88)
    paws = group(paw(cat), x=40, y=-22) + group(paw(cat), x=108, y=-22)
    return behind + group(body, x=-30, y=-62 - rump, rotate=rump) + before + top + paws


def run(cat, phase, mood="joy"):
    """A gallop; `phase` goes from 0 to 1."""
    swing = math.sin(phase * math.tau)
    lag = math.sin(phase * math.tau - 0.7)
    swings = tuple(round(angle) for angle in (-12 - 46 * lag, 14 + 48 * lag, -12 - 50 * swing, 14 + 52 * swing))
    return on_all_fours(cat, mood, swings, round(8 + 12 * swing), round(-7 * math.cos(phase * math.tau)),
                        round(-10 * swing))


def figure(cat, pose="sit", mood=None, frame=0):
    """A whole cat, about 400 high when upright, with the origin on the ground. Every pose has frames 0 and 1."""
    beat = 1 if frame else -1
    step = 22 * beat
    poses = {
        "sit": lambda: upright(cat, mood or "pleasant", (28, 232), (28, 232), "sit", 4 * beat, 9 * beat),
        "stand": lambda: upright(cat, mood or "pleasant", tilt=2 * beat, wag=8 * beat),
        "wave": lambda: upright(cat, mood or "talk", right=(152 + 10 * beat, 58 + 14 * beat), tilt=-5, wag=8 * beat),
        "cheer": lambda: upright(cat, mood or "joy", (150, 56 - 12 * beat), (150, 56 + 12 * beat),
                                 "hop" if frame else "stand", 5 * beat, 8 * beat),
        "cry": lambda: upright(cat, mood or "cry", (52, 100 + 6 * beat), (52, 100 - 6 * beat), "flop", 4 * beat),
        "wash": lambda: upright(cat, mood or "chew", (28, 232), (34, 84 + 10 * beat), "sit", 8 + 3 * beat, 6 * beat),
        "walk": lambda: on_all_fours(cat, mood or "pleasant", (step, -step, -step, step), wag=8 * beat),
        "sleep": lambda: lying(cat, mood or "sleep", 8 * frame, wag=8 * frame, curled=True),
        "loaf": lambda: lying(cat, mood or ("blink" if frame else "pleasant"), wag=10 * beat),
        "crouch": lambda: lying(cat, mood or "sly", rump=20 + 4 * beat, wag=12 * beat),
    }
    return poses[pose]()


def bust(cat, mood="pleasant"):
    """A cat seated at the bar, with the origin on the table's edge. Its paws are drawn apart, by `table_paws`."""
    tilt, sink = {"sad": (-4, 9), "joy": (4, -3), "eat": (0, 8), "chew": (-2, 3)}.get(mood, (0, 0))
    arms = mirrored(tube(f"M{52 * cat.build} 108Q{84 * cat.build} 120 106 172", 38, cat.sleeve))
    top = group(group(head(cat, mood), y=-60), y=60 + sink, rotate=tilt)
    return group(arms, torso(cat), cat.worn("neck"), top, y=-TABLE)


def table_paws(cat):
    shadow = ellipse(110, 26, 32, 11, OUTLINE, opacity=0.2)
    return mirrored(shadow, group(stretched(1.2, 1.05, paw(cat)), x=108, y=6, rotate=8))
