"""Everyday buildings, vehicles and street furniture."""

from parts.scenery.nature import bush
from parts.scenery.sketch import GLASS, GOLD, IRON, LAMPLIGHT, RED, WHITE, WOOD, Sketch
from parts.style import darker, lighter

TIMBER = "#85563c"


def cottage(wall, roof):
    s = Sketch().box(38, 100, 18, 42, "#c9836a").box(0, 0, 136, 70, wall).roof(0, 64, 160, 60, roof)
    s.box(-14, 76, 32, 24, wall).taper(-14, 98, 46, 0, 20, roof).disc(-14, 88, 7, GLASS)
    s.arch(0, 0, 28, 48, WOOD, flat=False).disc(7, 22, 2, GOLD, flat=True).casement(-42, 24).casement(42, 24)
    return s.put(bush("#6dbb55", "#ff9db8"), -50, -4, 0.55)


def timbered_house(wall, roof):
    s = Sketch().box(28, 140, 16, 40, "#c9836a").box(0, 0, 96, 60, "#e6d5bd").path(
        "M-54 56L-54 116L0 180L54 116L54 56", wall)
    s.line("M-52 58L52 58M-52 114L52 114M-20 58L-20 114M20 58L20 114M-52 60L-20 112M52 60L20 112M0 150L0 176", TIMBER,
           4)
    s.path("M-66 108L0 194L66 108L54 104L0 174L-54 104", roof).casement(0, 74, 20).disc(0, 136, 10, GLASS)
    return s.arch(-20, 0, 26, 44, TIMBER).casement(22, 20)


def log_house(trim):
    s = Sketch().box(30, 100, 18, 44, "#c9836a").taper(0, 70, 120, 0, 62, "#d29d66")
    for i in range(6):
        s.box(0, i * 12, 128, 13, "#c08650", 6)
    s.path("M-80 62Q-84 76 -70 84L-6 146Q0 150 6 146L70 84Q84 76 80 62L0 128", "#ffffff").disc(0, 96, 10, LAMPLIGHT)
    for x in (-28, 28):
        s.box(x, 20, 44, 30, trim).taper(x, 50, 44, 0, 14, trim).casement(x, 23, 18, 24, LAMPLIGHT)
    return s


def eastern_house(wall, roof, post, floors=1):
    s = Sketch().box(0, 0, 140, 10, "#cfc6bd")
    for floor in range(floors):
        y, w = 10 + floor * 74, 120 - floor * 28
        s.box(0, y, w, 54, wall).columns(0, y, 4, w / 3 - 2, 7, 54, post)
        s.casement(-w / 3 + 2, y + 16, 14, 20, LAMPLIGHT).casement(w / 3 - 2, y + 16, 14, 20, LAMPLIGHT)
        s.eaves(0, y + 48, w + 60, 42, roof)
    return s.box(0, 10, 24, 38, post).box(0, 22 + floors * 74, 100 - floors * 14, 8, roof, 4).disc(-70, 46, 8, RED, 10)


def townhouse(wall, roof, floors, style, accent=RED):
    """One narrow house of a street. The style is its roof: "pitched", "mansard" or "flat"."""
    h = 50 + floors * 38
    s = Sketch().box(0, 0, 84, h, wall)
    if style == "flat":
        s.line(f"M2 {h}L4 {h + 20}M26 {h}L24 {h + 20}", IRON, 3).box(14, h + 16, 28, 24, WOOD)
        s.taper(14, h + 40, 34, 0, 13, roof).box(0, h - 4, 92, 12, roof)
    elif style == "mansard":
        s.box(26, h + 26, 12, 24, "#d9937a").taper(0, h, 90, 68, 38, roof)
        s.windows(0, h + 6, 2, 1, 32, 0, 18, 24, WHITE, True).windows(0, h + 9, 2, 1, 32, 0, 11, 17, GLASS, True)
    else:
        s.columns(22, h + 40, 2, 10, 6, 16, "#d9937a").box(22, h + 20, 22, 26, wall).roof(0, h, 94, 36, roof, 0.8)
    s.windows(0, 56, 3, floors, 25, 38, 19, 28, WHITE).windows(0, 59, 3, floors, 25, 38, 13, 22, "#8cc3e6")
    s.box(14, 8, 38, 28, LAMPLIGHT).arch(-24, 0, 20, 38, darker(accent, 0.2))
    return s.awning(14, 34, 48, 11, accent, 5)


def street(walls, roof, style):
    s = Sketch()
    accents = (RED, "#3fa98c", "#4f8fd9")
    for i, wall in enumerate(walls):
        tone = int(wall[3:5], 16) + i
        s.put(townhouse(wall, roof, 2 if i % 2 else 1 + tone % 2, style, accents[tone % 3]),
              (i - (len(walls) - 1) / 2) * 85)
    return s


def tower_block(wall, floors, glass=LAMPLIGHT):
    h = 34 + floors * 24
    s = Sketch().line(f"M0 {h}L0 {h + 56}", IRON, 3).box(0, h, 62, 28, wall).box(0, 0, 98, h, wall)
    s.box(0, h - 4, 104, 9, lighter(wall)).windows(0, 34, 4, floors, 21, 24, 12, 15, glass)
    return s.windows(0, h + 10, 3, 1, 17, 0, 9, 11, glass).box(0, 0, 30, 24, darker(wall, 0.4))


def stall(colour, goods):
    s = Sketch().columns(0, 0, 2, 76, 6, 78, WOOD)
    for x in (-26, -9, 9, 26):
        s.disc(x, 37, 8, goods)
    return s.box(0, 6, 86, 28, lighter(WOOD)).awning(0, 70, 98, 22, colour)


def parasol(colour):
    s = Sketch().line("M0 0L0 70M-34 0L-34 32M-34 14L-22 14L-22 0M34 0L34 32M34 14L22 14L22 0", TIMBER, 3.5)
    return s.box(0, 22, 36, 6, WHITE).dome(0, 58, 84, 30, colour).dome(0, 58, 30, 30, WHITE)


def street_lamp():
    s = Sketch().taper(0, 0, 14, 5, 16, IRON).line("M0 10L0 70", IRON, 5)
    return s.taper(0, 68, 12, 22, 20, LAMPLIGHT).taper(0, 88, 28, 0, 12, IRON)


def paper_lanterns():
    s = Sketch().line("M0 0L0 92M-24 86L24 86", TIMBER, 5)
    for x in (-22, 22):
        s.line(f"M{x} 86L{x} 44", GOLD, 3).disc(x, 66, 14, RED, 12).disc(x, 66, 6, "#f27a5e", 12)
    return s


def stone_lantern():
    s = Sketch().box(0, 0, 30, 8, "#c5c2c9").box(0, 8, 12, 22, "#c5c2c9").box(0, 30, 26, 20, "#c5c2c9")
    return s.box(0, 34, 11, 11, LAMPLIGHT, flat=True).eaves(0, 48, 50, 18, "#a9a6b3", 0.1)


def bench():
    return Sketch().line("M-22 0L-22 30M22 0L22 30", IRON, 4).box(0, 12, 62, 7, WOOD).box(0, 24, 58, 11, WOOD)


def fence():
    s = Sketch().box(0, 8, 104, 5, WHITE).box(0, 20, 104, 5, WHITE)
    for x in range(-44, 45, 22):
        s.arch(x, 0, 10, 36, WHITE, flat=False)
    return s


def well():
    s = Sketch().columns(0, 20, 2, 46, 6, 52, WOOD).line("M-22 58L22 58M0 58L0 44", TIMBER, 3).box(0, 34, 13, 12, WOOD)
    return s.box(0, 0, 60, 28, "#c5c2c9", 6).windows(0, 5, 3, 2, 17, 11, 12, 6, "#a9a6b3").roof(0, 68, 78, 26, RED)


def beehives():
    s = Sketch()
    for x, colour in ((-24, GOLD), (24, "#8fd0e8")):
        s.columns(x, 0, 2, 22, 5, 10, WOOD).box(x, 8, 36, 32, colour).taper(x, 40, 46, 10, 13, RED)
        s.box(x, 14, 14, 4, IRON, flat=True)
    return s


def fountain():
    s = Sketch().disc(0, 18, 62, "#e3dcd2", 22).disc(0, 22, 52, "#86d3f0", 14).box(0, 20, 12, 36, "#e3dcd2")
    s.line("M0 58Q-22 112 -38 30M0 58Q22 112 38 30M0 58L0 96", "#d9f5ff", 5)
    return s.taper(0, 50, 16, 46, 12, "#e3dcd2")


def phone_box():
    s = Sketch().dome(0, 66, 38, 14, RED).box(0, 0, 38, 68, RED).box(0, 58, 26, 5, WHITE, flat=True)
    return s.windows(0, 14, 3, 4, 9, 10, 6, 7)


def snowman():
    s = Sketch().line("M-14 46L-36 60M14 46L36 60", TIMBER, 3).disc(0, 20, 24, "#ffffff").disc(0, 48, 17, "#ffffff")
    s.taper(-8, 78, 12, 0, 14, "#ffffff").taper(8, 78, 12, 0, 14, "#ffffff").disc(0, 72, 15, "#ffffff", 13)
    return s.box(0, 57, 30, 6, RED, 3).windows(0, 72, 2, 1, 11, 0, 3, 4, IRON).disc(0, 68, 2.5, "#f79433", flat=True)


def nesting_dolls():
    s = Sketch()
    for x, scale, colour in ((-30, 1, RED), (20, 0.75, "#4f8fd9"), (56, 0.52, "#55ad55")):
        doll = Sketch().path("M-20 0C-38 24 -26 46 -20 54C-26 96 26 96 20 54C26 46 38 24 20 0", colour)
        doll.disc(0, 65, 13, "#ffe6cc").dome(0, 69, 22, 9, GOLD, flat=True).windows(0, 62, 2, 1, 10, 0, 3, 4, IRON)
        s.put(doll.disc(0, 25, 17, WHITE, 19).disc(0, 25, 8, "#ff8fae").disc(0, 25, 3, GOLD, flat=True), x, 0, scale)
    return s


def balloons():
    s = Sketch()
    for x, y, colour in ((-20, 74, "#ff8fae"), (20, 78, "#6cc6f0"), (0, 98, GOLD)):
        s.line(f"M0 0L{x} {y}", WHITE, 2).disc(x, y, 15, colour, 18)
    return s


def car(colour, taxi=False):
    s = Sketch().path("M-30 28Q-24 52 -12 52L14 52Q24 52 32 28", colour).windows(1, 33, 2, 1, 21, 0, 17, 14)
    s.box(0, 9, 100, 23, colour, 10).disc(45, 23, 4, WHITE, flat=True)
    if taxi:
        s.box(0, 52, 18, 7, WHITE).windows(0, 22, 7, 1, 10, 0, 5, 5, IRON)
    return s.wheels(10, 11, -28, 28)


def double_decker():
    s = Sketch().box(0, 10, 150, 88, RED, 14).box(0, 55, 146, 7, LAMPLIGHT, flat=True)
    return s.windows(0, 32, 5, 2, 27, 36, 21, 19).wheels(12, 14, -44, 44)


def tram():
    s = Sketch().line("M0 68L16 84L0 98M-14 98L14 98", IRON, 3).wheels(9, 9, -52, -32, 32, 52)
    return s.box(0, 10, 164, 54, GOLD, 14).box(0, 62, 140, 8, WHITE, 4).windows(0, 34, 6, 1, 25, 0, 19, 22)


def steam_train():
    s = Sketch().line("M-280 18L200 18", IRON, 5)
    for x, colour in ((-230, "#4f8fd9"), (-80, GOLD), (70, "#55ad55")):
        s.box(x, 12, 136, 56, colour, 6).box(x, 64, 144, 11, WHITE, 5).windows(x, 36, 4, 1, 30, 0, 20, 22)
        s.wheels(11, 11, x - 42, x + 42)
    s.taper(268, 56, 14, 28, 36, IRON).box(246, 22, 92, 40, "#4a7f70", 18).box(184, 16, 56, 66, RED, 5)
    s.box(184, 48, 30, 24, LAMPLIGHT).box(184, 80, 68, 9, IRON).disc(296, 44, 7, GOLD).taper(292, 4, 36, 10, 20, RED)
    return s.wheels(19, 19, 186).wheels(13, 13, 232, 264).disc(260, 104, 11, "#ffffff").disc(234, 111, 13, "#ffffff")


def bullet_train():
    s = Sketch().wheels(8, 8, -270, -160, -80, 30, 110, 230).box(-215, 8, 186, 58, WHITE, 12)
    s.box(-25, 8, 186, 58, WHITE, 12)
    s.path("M72 8L72 66L190 66C244 66 256 42 304 30Q320 14 298 8", WHITE).line("M-304 24L286 24", "#3f7fd6", 8)
    for x, count in ((-215, 6), (-25, 6), (134, 4)):
        s.windows(x, 38, count, 1, 28, 0, 17, 15, "#5c6b8f")
    return s.path("M208 60Q234 57 252 43L212 43", "#5c6b8f")


def tractor():
    s = Sketch().box(30, 44, 6, 26, IRON).box(-18, 30, 42, 48, "#55ad55", 6).box(-18, 50, 28, 22, GLASS)
    return s.box(14, 18, 66, 30, "#55ad55", 8).box(-18, 76, 52, 7, GOLD).wheels(24, 24, -24).wheels(14, 14, 34)


def sailing_boat(sail=WHITE):
    s = Sketch().line("M0 16L0 112", TIMBER, 4).path("M5 28Q44 50 5 106", sail).path("M-5 28L-42 28L-5 92", "#ffd9a0")
    return s.path("M-50 22L52 22Q42 0 26 0L-30 0Q-44 4 -50 22", RED)


def junk():
    s = Sketch()
    for x, h in ((-28, 84), (16, 112)):
        s.path(f"M{x - 14} 30L{x - 14} {h - 14}L{x + 16} {h}Q{x + 38} 60 {x + 28} 30", RED)
        s.line("".join(f"M{x - 14} {y}L{x + 26} {y + 5}" for y in range(42, h - 16, 15)), TIMBER, 2)
    return s.path("M-66 36Q0 14 68 34Q54 0 30 0L-36 0Q-58 6 -66 36", WOOD)


def river_boat(colour):
    s = Sketch().box(8, 44, 16, 26, GOLD).box(-4, 20, 88, 28, WHITE, 8).windows(-4, 29, 4, 1, 19, 0, 12, 12, "#6fb4e0")
    return s.path("M-68 24L72 24Q62 0 44 0L-54 0Q-66 6 -68 24", colour).line("M-62 16L62 16", WHITE, 3)


def hot_air_balloon(colour):
    s = Sketch().line("M-12 18L-20 48M12 18L20 48", TIMBER, 2.5).taper(0, 0, 24, 30, 20, WOOD)
    for a, tone in ((1, colour), (0.66, WHITE), (0.28, colour)):
        s.path(f"M{-20 * a} 46C{-104 * a} 120 {-58 * a} 178 0 178C{58 * a} 178 {104 * a} 120 {20 * a} 46", tone)
    return s
