"""Trees, crops, animals and weather."""

from parts.scenery.sketch import GOLD, IRON, RED, WHITE, WOOD, Sketch
from parts.style import darker, lighter, ring


def crown(s, puffs, colour):
    """Foliage: overlapping puffs with one edge round them all, and light on their upper left."""
    for x, y, r in puffs:
        s.disc(x, y, r, darker(colour, 0.12))
    for x, y, r in puffs:
        s.disc(x, y, r - 1.5, darker(colour, 0.12), flat=True)
    for x, y, r in puffs:
        s.disc(x - r * 0.1, y + r * 0.16, r * 0.78, colour, flat=True)
    for x, y, r in puffs[::2]:
        s.disc(x - r * 0.3, y + r * 0.42, r * 0.36, lighter(colour, 0.28), r * 0.24, flat=True)
    return s


def tree(colour, fruit=None, bark="#9a6a45"):
    s = Sketch().path("M-13 0Q-6 14 -7 56L7 56Q6 14 13 0", bark)
    crown(s, [(-28, 66, 26), (28, 66, 26), (0, 58, 24), (19, 95, 27), (-15, 99, 30)], colour)
    for x, y in ((-30, 62), (-6, 80), (27, 70), (-22, 100), (16, 104), (6, 54)) if fruit else ():
        s.disc(x, y, 5.5, fruit, flat=True)
    return s


def poplar(colour):
    s = Sketch().box(0, 0, 10, 30, WOOD).path("M0 18C-46 24 -20 116 0 146C20 116 46 24 0 18", colour)
    return s.line("M0 30L0 92M0 52L-10 66M0 68L9 82", darker(colour, 0.22), 2.5)


def fir(colour, snow=False):
    s = Sketch().box(0, 0, 14, 24, "#8a5c40")
    for y, a, h in ((18, 48, 62), (52, 38, 56), (86, 27, 54)):
        s.path(f"M{-a} {y + 5}Q{-a / 3} {y + h / 2} 0 {y + h}Q{a / 3} {y + h / 2} {a} {y + 5}Q0 {y - 10} {-a} {y + 5}",
               colour)
        if snow:
            s.line(f"M{6 - a} {y + 7}Q0 {y - 5} {a - 6} {y + 7}", "#ffffff", 8)
    return s.taper(0, 120, 20, 0, 21, "#ffffff", flat=True) if snow else s


def birch(colour):
    s = Sketch().taper(0, 0, 14, 8, 80, WHITE).line("M-5 12L0 12M1 26L5 26M-4 40L1 40", IRON, 3)
    return crown(s, [(-18, 76, 22), (18, 80, 22), (10, 108, 22), (-10, 106, 22), (0, 128, 18)], colour)


def cloud_pine(colour):
    s = Sketch().line("M0 4Q-18 40 4 62Q14 80 0 100M-6 44L-34 58M6 68L34 76", "#8a5c40", 10)
    for x, y, w in ((-34, 54, 58), (34, 72, 54), (-2, 96, 72)):
        s.dome(x, y, w, 26, colour)
    return s


def bamboo():
    s = Sketch()
    for x, joints in ((-22, 4), (20, 5), (-2, 6)):
        for i in range(joints):
            s.box(x, i * 23, 10, 23, "#8cc957", 4)
        for side, y in ((-1, joints * 23 - 6), (1, joints * 23 - 16), (1 if x > 0 else -1, joints * 12)):
            tip = x + side * 36
            s.path(f"M{x} {y}Q{x + side * 12} {y + 22} {tip} {y + 14}Q{x + side * 22} {y - 2} {x} {y}", "#55ad55")
    return s


def palm():
    s = Sketch().path("M-10 0Q-10 60 6 110L16 108Q4 60 10 0", "#c9955c")
    for x, y in ((-52, 88), (72, 86), (-50, 128), (70, 128), (-16, 156), (40, 156)):
        s.path(f"M10 110Q{x * 0.6} {y + 34} {x} {y}Q{x * 0.5 + 5} {y / 2 + 54} 10 110", "#4fbf6b")
    return s.disc(3, 104, 7, "#8a5c40").disc(17, 103, 7, "#8a5c40")


def bush(colour, bloom=None):
    s = crown(Sketch(), [(-20, 14, 16), (20, 14, 16), (0, 22, 21)], colour)
    for x, y in ((-22, 16), (-4, 30), (8, 14), (23, 20)) if bloom else ():
        s.disc(x, y, 4.5, bloom, flat=True)
    return s


def flowers(colour, heart=GOLD, height=20, size=4):
    s = Sketch()
    for x, y in ((-size * 4, height), (size * 4, height - 3), (0, height * 1.4)):
        s.line(f"M{x * 0.7} 0L{x} {y}", "#58a04c", 3)
        for dx, dy in ring(6, size * 1.3):
            s.disc(x + dx, y + dy, size, colour, flat=True)
        s.disc(x, y, size * 0.9, heart, flat=True)
    return s


def rocks(colour="#bdb8bd"):
    return Sketch().dome(-6, 0, 46, 30, colour).dome(20, -2, 28, 17, colour)


def toadstools():
    s = Sketch()
    for x, w in ((-8, 32), (16, 20)):
        s.box(x, 0, w / 3, w / 2, WHITE).dome(x, w * 0.4, w, w * 0.55, RED).disc(x - 3, w * 0.7, 3, WHITE, flat=True)
    return s


def pumpkins():
    s = Sketch()
    for x, r in ((-14, 22), (22, 14)):
        s.box(x, r * 1.4, 6, 11, "#6f9c45").disc(x, r * 0.8, r, "#f79433", r * 0.8)
        s.disc(x, r * 0.8, r * 0.45, "#fba748", r * 0.8)
    return s


def haystack():
    s = Sketch().line("M0 50L0 74", WOOD, 4).dome(0, 0, 70, 62, "#f3cd62")
    return s.line("M-18 12L-15 26M2 30L2 44M16 8L15 22M-4 6L-4 16", "#cf9f3e", 2.5)


def sheep():
    s = Sketch().line("M-14 2L-14 16M12 2L12 16", IRON, 5)
    crown(s, [(-14, 24, 14), (12, 24, 14), (0, 32, 15)], "#ffffff")
    return s.disc(-28, 32, 10, IRON, 12).disc(-31, 34, 2.5, WHITE, flat=True).disc(-26, 44, 7, WHITE, 5)


def cow():
    s = Sketch().columns(0, 0, 2, 40, 9, 22, WHITE).box(0, 16, 64, 36, WHITE, 14)
    s.disc(-10, 38, 11, IRON, 9, flat=True).disc(10, 26, 8, IRON, 6, flat=True)
    s.line("M26 64L30 56M48 64L44 56", WOOD, 4)
    return s.disc(37, 46, 14, WHITE).disc(38, 37, 12, "#ffb9bd", 8).windows(37, 47, 2, 1, 11, 0, 3.5, 5, IRON)


def panda():
    s = Sketch().disc(0, 26, 28, WHITE)
    for side in (-1, 1):
        s.disc(side * 22, 9, 12, IRON).disc(side * 23, 35, 9, IRON, 13).disc(side * 18, 80, 9, IRON)
    s.disc(0, 62, 25, WHITE, 21).disc(0, 55, 4, IRON, 3, flat=True)
    for side in (-1, 1):
        s.disc(side * 10, 64, 6, IRON, 7.5, flat=True).disc(side * 9, 65, 2, WHITE, flat=True)
    return s


def duck(colour="#ffe066"):
    s = Sketch().path("M-22 20Q-20 0 0 0Q20 0 18 16Q0 14 -22 20", colour).disc(12, 24, 9, colour)
    return s.path("M20 26L29 23L20 20", "#f79433").disc(14, 26, 1.6, IRON, flat=True)


def lotus():
    s = Sketch().disc(-6, 4, 24, "#62b866", 10).disc(28, 14, 14, "#62b866", 6)
    return s.disc(-15, 13, 7, "#ffb3cf").disc(3, 13, 7, "#ffb3cf").disc(-6, 17, 7, "#ffc9dd", 11)


def cloud():
    s = Sketch().box(0, 0, 220, 44, "#ffffff", 22, flat=True)
    return s.disc(-42, 44, 36, "#ffffff", flat=True).disc(16, 52, 48, "#ffffff", flat=True)


def volcano():
    s = Sketch().path("M-420 0Q-160 110 -52 330Q0 342 52 330Q160 110 420 0", "#8f9fd8", flat=True)
    s.path("M20 335L52 330Q160 110 420 0L170 0Q70 150 20 335", "#7f8dcb", flat=True)
    snow = "M-116 222Q-80 272 -52 330Q0 342 52 330Q80 272 116 222L72 242L48 204L14 244L-22 200L-52 246"
    return s.path(snow, "#ffffff", flat=True)


def peak(colour, snow=True):
    s = Sketch().path("M-260 0L-20 290Q0 308 20 290L260 0", colour, flat=True)
    s.path("M0 299L20 290L260 0L70 0L10 150L34 200", darker(colour, 0.08), flat=True)
    return s.path("M-86 210L-20 290Q0 308 20 290L86 210L42 226L12 192L-28 228", "#ffffff", flat=True) if snow else s


def crags(colour):
    s = Sketch()
    for x, w, h, shade in ((-110, 190, 250, 0.25), (120, 200, 210, 0.15), (0, 200, 340, 0)):
        s.dome(x, 0, w, h, lighter(colour, shade), flat=True)
    return s
