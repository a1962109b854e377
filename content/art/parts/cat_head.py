"""A cat's head: skull, ears, markings and moods. The origin is between the eyes; the chin is at y = 84."""

from dataclasses import dataclass

from parts.sketch import INK, WHITE, drop, filled, sheen, symmetric
from parts.style import OUTLINE, circle, clipped, darker, ellipse, group, lighter, line, mirrored, mix, path

SKULLS = {
    "round": symmetric("M0 -84C62 -84 112 -54 114 8C115 60 66 84 0 84"),
    "slim": symmetric("M0 -84C58 -84 104 -58 107 2C108 50 50 86 0 86"),
    "chubby": symmetric("M0 -82C56 -82 94 -62 105 -16C136 22 126 87 0 87"),
    "tufted": symmetric("M0 -84C58 -84 101 -60 108 -10Q113 5 127 13Q121 21 113 23Q116 34 123 42Q111 48 100 47"
                        "C82 75 44 84 0 84"),
    "fluffy": symmetric("M0 -84C56 -84 96 -64 106 -26Q114 -12 128 -8Q124 2 117 6Q123 18 134 24Q125 33 115 34"
                        "Q117 46 123 55Q108 61 96 58Q95 69 95 76Q80 78 68 73Q40 87 0 87"),
}
EARS = {
    "pointed": "M-40 18C-38 -20 -20 -56 -3 -70Q3 -75 9 -69C27 -50 41 -16 38 24Z",
    "tall": "M-42 18C-42 -26 -20 -70 -1 -86Q5 -91 11 -84C32 -60 46 -18 40 26Z",
    "round": "M-38 18C-40 -22 -20 -56 3 -56C26 -56 42 -18 36 24Z",
    "notched": "M-40 18C-38 -20 -20 -56 -3 -70Q3 -75 9 -69Q18 -60 24 -47L13 -36L31 -31Q40 -6 38 24Z",
    "lynx": "M-40 18C-38 -20 -22 -52 -6 -66Q-8 -80 -2 -92Q2 -82 6 -78L13 -85Q14 -74 12 -66C28 -48 41 -16 38 24Z",
    "folded": "M-38 18C-40 -14 -26 -42 0 -42C28 -42 44 -16 36 24Z",
}
EYES = {  # the right eye, about its centre
    "round": "M-23 0C-23 -35 23 -35 23 0C23 33 -23 33 -23 0Z",
    "almond": "M-24 9C-24 -26 12 -30 27 -12C28 26 -10 32 -24 9Z",
    "sleepy": "M-23 -11Q0 -19 24 -7C26 32 -29 33 -23 -11Z",
    "stern": "M-23 -10Q0 -19 23 -19C31 33 -29 35 -23 -10Z",
    "sad": "M-22 -14Q-18 -25 -9 -24Q10 -20 24 -5C26 34 -31 36 -22 -14Z",
    "wide": "M-26 -1C-26 -40 26 -40 26 -1C26 36 -26 36 -26 -1Z",
}
PUPIL = "#2c1719"


@dataclass(frozen=True)
class Mood:
    eyes: str  # "open", "happy", "shut", "squeezed", "wink", or a key of EYES
    mouth: str
    ears: int = 0  # degrees of droop
    brows: str = ""
    tears: int = 0


MOODS = {
    "pleasant": Mood("open", "smile"),
    "blink": Mood("shut", "smile"),
    "talk": Mood("open", "open", -3),
    "joy": Mood("happy", "laugh", -6),
    "wink": Mood("wink", "laugh", -3),
    "eat": Mood("squeezed", "bite", 6),
    "chew": Mood("happy", "lick", 3),
    "sad": Mood("sad", "frown", 34, "worried", 1),
    "worried": Mood("wide", "wobble", 20, "worried"),
    "cry": Mood("shut", "wail", 40, "worried", 2),
    "wow": Mood("wide", "gasp", -8, "raised"),
    "sleep": Mood("shut", "smile", 14),
    "grumpy": Mood("sleepy", "frown", 46),
    "sly": Mood("stern", "lick", 14),
}


def is_dark(colour):
    return sum(int(colour[i : i + 2], 16) for i in (1, 3, 5)) < 350


def ear(cat, colour, droop):
    outline = EARS[cat.ears]
    inner = group(path(EARS["round" if cat.ears == "round" else "pointed"], ("#ffb9c6", "#f4849f")), y=-6, scale=0.64)
    fluff = path("M-20 6L-18 -27L-9 -18L-4 -35L3 -18L13 -26L16 8Z", lighter(cat.bib or cat.fur, 0.5))
    body = filled(outline, colour, inner, fluff)
    if cat.ears == "folded":
        body = (path(outline, colour, INK)
                + path("M-22 -30Q6 -50 33 -22Q32 -4 22 2Q0 -8 -22 -30Z", darker(colour, 0.14), 5))
    return group(body, x=64 + droop * 0.2, y=-56 + droop * 0.2, rotate=22 + droop)


def tabby(colour):
    crown = path("M-9 -88Q-8 -56 0 -40Q8 -56 9 -88Z", colour)
    side = "M19 -88Q18 -64 24 -50Q34 -64 37 -88ZM130 -24Q98 -26 84 -14Q100 -8 130 -8ZM134 2Q104 0 90 9Q104 16 134 16Z"
    return crown + mirrored(path(side, colour))


def markings(cat):
    mark = cat.mark
    patch = path("M8 -90C2 -40 10 10 44 30C80 44 120 24 140 0V-90Z", mark)
    spots = ((14, -62, 7), (40, -68, 6), (30, -46, 5), (88, -26, 7), (102, -2, 6), (64, -48, 6), (86, 6, 4))
    return {
        "plain": "",
        "tabby": tabby(mark),
        "patch": patch,
        "calico": patch + path("M-26 -90C-24 -50 -60 -26 -130 -22V-90Z", cat.second),
        "cap": mirrored(path("M0 -90V-62C14 -50 14 -10 34 14C60 34 110 26 140 10V-90Z", mark)),
        "points": "".join(ellipse(0, 24, 52 + 7 * i, 40 + 6 * i, mark, opacity=0.2) for i in range(7)),
        "spots": mirrored(*(ellipse(x, y, r * 1.2, r, mark) for x, y, r in spots)),
        "split": path("M4 -90Q-14 -50 4 -20T0 90H140V-90Z", mark) + path("M-90 -50q20 -14 34 4q-14 20 -34 -4", mark),
    }[cat.coat]


def muzzle(cat):
    if not cat.bib:
        return ellipse(0, 46, 42, 29, "#ffffff", opacity=0.2)
    if cat.blaze:
        return path(symmetric("M0 -48C8 -30 12 8 34 24C60 38 92 38 104 92L0 92"), cat.bib)
    return path(symmetric("M0 14C16 14 20 22 32 25C56 32 54 76 0 76"), cat.bib)


def open_eye(cat, form, iris, side, gaze):
    """One eye; `side` is 1 for the right and -1 for the left. The light falls from the same side on both."""
    outline = EYES[form]
    x = side * gaze[0] - 1.5
    size = 0.72 if form == "wide" else 1.12 if form == "sad" else 1
    ball = ellipse(x, 1 + gaze[1], 21 * size, 25 * size, (darker(iris, 0.5), iris, lighter(iris, 0.4)))
    pupil = ellipse(x, gaze[1], 13.5 * size, 17 * size, PUPIL)
    top = 0 if form in ("sleepy", "stern") else -9
    lights = circle(x - side * 6, top, 7 * size, "#ffffff") + circle(x + side * 7, 11, 3.2, "#ffffff")
    wet = path("M-26 16Q-12 12 0 17T26 15V34H-26Z", "#bfeaff", opacity=0.8) if form == "sad" else ""
    lashes = line("M21 -13L32 -19M16 -20L24 -29", 4.5, PUPIL) if cat.lashes and form != "sad" else ""
    return lashes + path(outline, "#ffffff") + clipped(path(outline, "#000"), ball, pupil, wet, lights) + line(
        outline, 4.5, PUPIL)


def eye(cat, mood, side, gaze):
    marked = cat.coat in ("cap", "points") or (side > 0 and cat.coat in ("patch", "calico", "split"))
    ink = "#f6e6d8" if is_dark(cat.mark if marked and cat.coat != "points" else cat.fur) else OUTLINE
    form = mood.eyes
    if form == "wink":
        form = "happy" if side > 0 else "open"
    closed = {"happy": "M-20 8Q0 -22 21 8", "shut": "M-21 3Q0 22 22 3", "squeezed": "M19 -12L-16 3L19 14"}
    if form in closed:
        body = line(closed[form], 7, ink)
        body += line("M21 6L30 1", 4.5, ink) if cat.lashes and form != "squeezed" else ""
    else:
        iris = cat.odd_iris if cat.odd_iris and side > 0 else cat.iris
        body = open_eye(cat, cat.eyes if form == "open" else form, iris, side, gaze)
    brows = {"worried": "M-18 -42Q0 -38 18 -26", "raised": "M-13 -44Q2 -53 16 -43"}
    if mood.brows:
        body += line(brows[mood.brows], 5.5, ink)
    return group(body, x=47 * side, y=-2, flip=side < 0)


def mouth(form, ink):
    def opening(d, tongue_y, fangs=""):
        return filled(d, "#8c2438", ellipse(0, tongue_y, 17, 13, "#ff7f96"), fangs, outline=4.5)

    fangs = mirrored(path("M9 40L14 54L20 40Z", "#ffffff"))
    lips = line("M0 32V38M-23 39C-19 51 -3 50 0 38C3 50 19 51 23 39", 4.5, ink)
    stem = line("M0 32V44", 4.5, ink)
    return {
        "smile": lips,
        "open": opening(symmetric("M0 39Q7 48 15 46C15 60 8 65 0 65"), 66) + lips,
        "laugh": opening(symmetric("M0 38Q10 49 24 42C24 64 12 74 0 74"), 71, fangs) + line("M0 32V38", 4.5, ink),
        "bite": opening(symmetric("M0 38Q14 44 26 41C34 66 18 79 0 79"), 76, fangs) + line("M0 32V38", 4.5, ink),
        "lick": path("M2 44C0 66 24 68 22 42Q12 52 2 44Z", "#ff7f96", 4) + lips,
        "frown": stem + line("M-18 57Q0 34 18 57", 5, ink),
        "wobble": stem + line("M-21 54Q-14 44 -7 50T7 50T21 54", 4.5, ink),
        "wail": opening(symmetric("M0 42C18 42 28 58 26 70Q24 76 0 73"), 76) + line("M0 32V41", 4.5, ink),
        "gasp": opening(symmetric("M0 44C16 44 17 72 0 72"), 74) + stem,
    }[form]


def face(cat, mood, gaze):
    ink = "#f6e6d8" if is_dark(cat.bib or cat.fur) else OUTLINE
    cheeks = mirrored(ellipse(74, 35, 18, 11, "#ff7d92", opacity=0.5))
    if cat.freckles:
        cheeks += mirrored(*(circle(x, y, 2.2, darker(cat.fur, 0.55)) for x, y in ((66, 33), (76, 30), (74, 39))))
    nose = path(symmetric("M0 18C8 18 13 19 12 23Q7 32 0 33"), cat.nose, 3.5) + sheen("M-5 22h4", 2.5, 0.8)
    tears = ("", drop(64, 38, 0.9, -12), mirrored(path("M40 14Q54 14 64 8Q78 44 72 76Q58 86 48 80Q52 44 40 14Z",
                                                       ("#d8f3ff", "#6cc6f5"), 3, ink="#3f8fc4")))[mood.tears]
    return cheeks + eye(cat, mood, -1, gaze) + eye(cat, mood, 1, gaze) + mouth(mood.mouth, ink) + nose + tears


def head(cat, mood="pleasant", turn=0, gaze=(0, 0)):
    """The head with whatever the cat wears on it. `turn` slides the face sideways for a three-quarter view."""
    mood = MOODS[mood]
    right = cat.mark if cat.coat in ("patch", "calico", "cap", "points", "split") else cat.fur
    left = {"calico": cat.second, "cap": cat.mark, "points": cat.mark}.get(cat.coat, cat.fur)
    ears = ear(cat, right, mood.ears) + group(ear(cat, left, mood.ears), flip=True)
    if any(garment.hides_ears for garment in cat.wears):
        ears = ""
    shade = path("M-140 20C-90 92 90 92 140 20V100H-140Z", mix(cat.fur, "#7a3a50", 0.7), opacity=0.16)
    gleam = sheen("M-86 -38Q-76 -60 -52 -68", 8, 0.35)
    skull = filled(SKULLS[cat.skull], (lighter(cat.fur, 0.14), cat.fur, cat.fur),
                   group(markings(cat), muzzle(cat), x=turn), shade, gleam)
    quiff = path("M-22 -78Q-24 -98 -12 -106Q-10 -96 -3 -92Q2 -108 18 -110Q12 -98 14 -91Q22 -97 30 -96Q26 -86 20 -78",
                 lighter(cat.fur, 0.14), 5) if cat.quiff else ""
    whisker_ink = WHITE if is_dark(cat.fur) else OUTLINE
    whiskers = mirrored(group(line("M0 -6Q24 -14 46 -12M0 6Q24 6 44 14", 3.2, whisker_ink), x=98, y=36,
                              rotate=mood.ears * 0.45))
    features = group(face(cat, mood, gaze), cat.worn("face"), x=turn)
    return cat.worn("hair") + ears + skull + quiff + whiskers + features + cat.worn("hat")
