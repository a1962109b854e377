"""The sights by which each place is known. A map's layout names them by their function names."""

from parts.scenery import nature, town
from parts.scenery.sketch import GLASS, GOLD, IRON, LAMPLIGHT, RED, WHITE, WOOD, Sketch
from parts.style import darker, lighter, ring

SANDSTONE = "#ecd09a"
LIMESTONE = "#f1e4cb"
SLATE = "#7486ab"
COPPER = "#79c7b0"
BRICK = "#cf6252"
RECESS = "#7d6470"
SWEETS = ("#ff8fae", GOLD, "#6cc6f0", "#8fd968", "#b99af0", "#ff9d5c")

# The countryside


def windmill(wall=WHITE, cap=RED, sail="#fff1d0"):
    s = Sketch().taper(0, 0, 160, 96, 220, wall).taper(0, 0, 164, 150, 44, "#c9bfb8").dome(0, 218, 116, 70, cap)
    s.arch(0, 0, 42, 68, WOOD, flat=False).casement(0, 112).box(0, 84, 164, 8, WOOD)
    blade = Sketch().box(20, 36, 40, 128, sail).line("M0 0L0 168", town.TIMBER, 7)
    blade.line("M20 38L20 162" + "".join(f"M0 {y}L39 {y}" for y in range(62, 160, 26)), WOOD, 2)
    for turn in (38, 128, 218, 308):
        s.put(blade, 0, 236, turn=turn)
    s.half_width = 140
    return s.disc(0, 236, 13, GOLD)


def barn():
    s = Sketch().box(118, 0, 76, 190, "#d5dbe3").dome(118, 190, 82, 46, SLATE)
    s.windows(118, 40, 1, 4, 0, 40, 74, 3, SLATE)
    s.path("M-140 0L-140 110L-104 178L-24 216L56 178L92 110L92 0", RED)
    s.path("M-154 102L-112 188L-24 230L64 188L106 102L92 98L52 174L-24 210L-100 174L-140 98", WHITE)
    s.box(-24, 0, 110, 96, "#b8443e").line("M-79 2L-79 96L31 96L31 2M-24 2L-24 96M-79 2L-24 96L31 2M-79 96L-24 2L31 96",
                                           WHITE, 5)
    return s.casement(-24, 130, 34, 34, LAMPLIGHT).put(nature.haystack(), -140, -6, 0.9)


def cat_cafe():
    s = Sketch()
    for x in (-78, 78):
        s.taper(x, 186, 70, 6, 66, "#f0914a").taper(x, 196, 36, 2, 36, "#ffb9bd", flat=True)
    s.box(0, 0, 240, 124, "#fff0d4").roof(0, 118, 280, 84, "#f0914a", 0.82).arch(0, 0, 52, 84, WOOD, flat=False)
    for x in (-76, 76):
        s.casement(x, 28, 54, 46, LAMPLIGHT).awning(x, 82, 76, 20, RED, 5)
    s.box(0, 132, 124, 56, WHITE, 22).path("M18 160L44 176L44 144", "#4fa8e8").disc(-8, 160, 32, "#4fa8e8", 18)
    return s.disc(-24, 164, 4, WHITE, flat=True).put(town.parasol("#55ad55"), 150, -8)


def lighthouse():
    s = Sketch().put(town.cottage(WHITE, "#5f9fd6"), 70, 6, 0.8)
    for i in range(5):
        s.taper(-30, i * 50, 104 - i * 9, 95 - i * 9, 50, WHITE if i % 2 else RED)
    s.box(-30, 258, 48, 44, LAMPLIGHT).box(-30, 248, 84, 12, IRON).line("M-38 262L-38 300M-22 262L-22 300", IRON, 2)
    s.dome(-30, 300, 62, 32, RED).flag(-30, 330).windows(-30, 64, 1, 2, 0, 100, 16, 26, "#6fb4e0", True)
    return s.arch(-30, 0, 28, 40, town.TIMBER).put(nature.rocks(), -90, -6, 1.3)


def watermill():
    s = Sketch().put(town.timbered_house("#fff0d4", "#b8643e"), -30, 0, 1.6).disc(84, 14, 84, "#86d3f0", 22)
    s.disc(84, 76, 68, WOOD).disc(84, 76, 52, "#6d4a38", flat=True)
    for dx, dy in ring(10, 74):
        s.line(f"M84 76L{84 + dx:.0f} {76 + dy:.0f}", "#d9a873", 7)
    return s.disc(84, 76, 13, IRON).line("M36 10Q60 24 84 10Q108 24 132 10", "#ffffff", 7)


def town_hall():
    s = Sketch().box(0, 0, 260, 100, "#ffe9c4").roof(0, 96, 290, 66, "#b8643e", 0.84).box(0, 0, 84, 236, WHITE)
    s.taper(0, 234, 104, 0, 104, "#5f9c8a").flag(0, 334, GOLD).clock(0, 192, 24).arch(0, 0, 44, 72, WOOD, flat=False)
    for x in (-106, -68, 68, 106):
        s.casement(x, 34, 20, 36)
    return s.arch(0, 104, 24, 44, GLASS, flat=False)


def crop_field(soil, crop, head):
    s = Sketch()
    s.path("M-170 14Q-174 0 -156 0L156 0Q174 0 170 14L146 150Q144 160 130 160L-130 160Q-144 160 -146 150", soil)
    for y in range(132, 0, -29):
        a = 156 - y / 6
        s.line(f"M{-a:.0f} {y}L{a:.0f} {y}", darker(soil, 0.18), 8)
        for i in range(9):
            x = (i - 4) * a / 4.4
            s.disc(x, y + 9, 12, crop, 11).disc(x - 2, y + 13, 5.5, head, flat=True)
    return s.put(town.fence(), -110, -10).put(town.fence(), 110, -10)


def cabbage_field():
    return crop_field("#c19468", "#74c45c", "#c4ee9a")


def sunflower_field():
    return crop_field("#a5b556", "#ffd23f", "#8a5c40")


def pumpkin_field():
    return crop_field("#a97c56", "#f79433", "#ffc078")


def lavender_field():
    return crop_field("#a9c17e", "#a585e0", "#d2bdf7")


# London


def big_ben():
    s = Sketch().box(50, 0, 280, 120, SANDSTONE).roof(50, 120, 280, 34, SLATE, 0.92)
    s.windows(62, 16, 9, 2, 26, 52, 12, 38, RECESS, True)
    for x in (-4, 90, 184):
        s.box(x, 0, 16, 160, SANDSTONE).taper(x, 160, 20, 0, 38, SANDSTONE)
    s.box(-120, 0, 88, 300, SANDSTONE).windows(-120, 20, 3, 4, 22, 70, 8, 54, darker(SANDSTONE, 0.35), True)
    s.box(-120, 296, 108, 100, SANDSTONE).clock(-120, 346, 36).box(-120, 392, 116, 10, GOLD)
    s.taper(-120, 402, 100, 52, 46, SLATE).box(-120, 448, 52, 26, GOLD)
    s.windows(-120, 452, 3, 1, 14, 0, 7, 18, RECESS, True)
    return s.taper(-120, 474, 60, 0, 78, SLATE).disc(-120, 552, 5, GOLD).flag(90, 196)


def big_wheel(frame="#f4f7ff", cabins=(GLASS,)):
    s = Sketch()
    rim = ring(48, 165)
    for scale, width in ((1, 8), (0.86, 4)):
        s.line("M" + "L".join(f"{x * scale:.1f} {215 + y * scale:.1f}" for x, y in rim + rim[:1]), frame, width)
    for i, (x, y) in enumerate(ring(12, 168, 0.26)):
        s.line(f"M0 215L{x} {215 + y:.0f}", frame, 3).disc(x, 213 + y, 22, cabins[i % len(cabins)], 16)
        s.box(x, 212 + y, 26, 9, WHITE, 4, flat=True)
    s.path("M-84 0L-7 220L7 220L84 0L64 0L0 186L-64 0", frame).disc(0, 215, 18, RED)
    return s.box(0, 0, 210, 18, "#b7c0d6", 6)


def tower_bridge():
    blue = "#a5e0f5"
    s = Sketch().box(0, 196, 190, 24, blue).line("M-66 200" + "".join(
        f"L{x} {216 if x % 24 else 200}" for x in range(-60, 72, 12)), WHITE, 2.5)
    for side in (-1, 1):
        x = side * 104
        s.line(f"M{side * 136} 206Q{side * 180} 90 {side * 262} 66", blue, 8)
        s.line(f"M{side * 170} 136L{side * 170} 60M{side * 204} 98L{side * 204} 60", WHITE, 3)
    s.box(0, 48, 530, 16, blue)
    for x in (-104, 104):
        s.box(x, 0, 104, 46, "#b9b2ae", 8).box(x, 44, 72, 200, LIMESTONE).taper(x, 244, 66, 10, 64, SLATE).flag(x, 306)
        s.columns(x, 44, 2, 68, 15, 214, LIMESTONE).taper(x - 34, 258, 19, 0, 32, SLATE)
        s.taper(x + 34, 258, 19, 0, 32, SLATE)
        s.arch(x, 46, 34, 56, RECESS).windows(x, 118, 2, 3, 20, 40, 11, 26, "#7fa8d0", True)
    return s


def cathedral(stone=LIMESTONE, cupola="#9fb2cc"):
    s = Sketch().box(0, 120, 140, 96, stone).windows(0, 166, 7, 1, 18, 0, 8, 40, RECESS, True)
    s.box(0, 212, 152, 10, stone)
    s.dome(0, 222, 140, 94, cupola).line("M-36 224Q-34 290 0 314Q34 290 36 224M0 224L0 314", darker(cupola), 2)
    s.box(0, 312, 24, 30, stone).dome(0, 342, 28, 22, GOLD).box(0, 0, 300, 126, stone)
    for x in (-122, 122):
        s.box(x, 0, 62, 190, stone).dome(x, 196, 56, 46, cupola).box(x, 188, 70, 9, stone).disc(x, 246, 6, GOLD)
        s.windows(x, 22, 1, 3, 0, 56, 20, 38, RECESS, True)
    return s.portico(0, 12, 6, 27, 96, stone).box(0, 0, 190, 12, stone)


def gherkin():
    s = Sketch().put(town.tower_block("#b9c4dc", 5, WHITE), 76).path(
        "M-74 0C-104 150 -74 280 -20 336C34 280 64 150 34 0", "#7cc0dc")
    widths = ((0, 52), (56, 60), (112, 62), (168, 58), (224, 47), (280, 29))
    for (y0, a), (y1, b) in zip(widths, widths[1:]):
        s.line(f"M{-20 - a} {y0}L-20 {y1}L{a - 20} {y0}M{-20 - b} {y1}L-20 {y0}L{b - 20} {y1}", "#e6f7ff", 3)
    return s.path("M-54 290Q-40 318 -20 336Q0 318 14 290", "#4f7fae")


def palace():
    s = Sketch().box(0, 0, 350, 124, LIMESTONE).box(0, 120, 360, 12, LIMESTONE).flag(0, 170)
    s.windows(0, 20, 12, 2, 28, 52, 14, 32, "#86a9d1").portico(0, 46, 4, 28, 84, WHITE).box(0, 0, 120, 46, LIMESTONE)
    for x in (-90, 90):
        s.box(x, -12, 20, 24, IRON).box(x, 10, 26, 28, RED, 6).disc(x, 44, 9, "#ffd9b8")
        s.box(x, 47, 22, 30, "#3d3846", 10)
    return s.arch(0, 0, 34, 40, RECESS)


# New York


def liberty():
    s = Sketch().disc(0, 14, 132, "#9bd276", 34).taper(0, 10, 190, 168, 34, "#cdbfae")
    s.taper(0, 44, 112, 88, 104, SANDSTONE)
    s.windows(0, 92, 3, 1, 22, 0, 11, 36, RECESS).box(0, 146, 108, 13, SANDSTONE)
    s.path("M-34 286L-56 386L-40 390L-10 304", COPPER).taper(-49, 386, 12, 32, 20, COPPER)
    s.path("M-60 406Q-68 428 -46 450Q-46 432 -36 422Q-34 410 -40 406", GOLD)
    s.path("M-42 159Q-30 240 -34 296Q0 318 32 296Q34 230 44 159", COPPER)
    s.line("M-28 230Q4 244 26 294M-30 196Q10 214 30 258M-10 164L-8 196M14 164L12 206", darker(COPPER), 3)
    s.path("M24 244L34 296L62 290L52 238", lighter(COPPER))
    for x, y in ring(12, 52)[:7]:
        s.path(f"M{-y / 7:.0f} {336 + x / 7:.0f}L{x} {336 + y}L{y / 7:.0f} {336 - x / 7:.0f}", COPPER)
    s.disc(0, 328, 22, COPPER).line("M-20 338Q0 350 20 338", darker(COPPER), 4)
    return s.line("M-11 328L-6 328M6 328L11 328M-5 317Q0 313 5 317", darker(COPPER, 0.5), 2.5)


def empire_state():
    s = Sketch().line("M0 470L0 560", IRON, 4).taper(0, 430, 30, 12, 66, "#d5dbe3")
    for w, top in ((50, 436), (78, 404), (104, 350), (140, 150), (190, 76)):
        s.box(0, 0, w, top, "#e8d6bd").windows(0, 12, w // 20, top // 26, 17, 25, 8, 18, "#8aa3c7")
    return s.arch(0, 0, 34, 50, GOLD, flat=False)


def chrysler():
    s = Sketch().taper(0, 410, 14, 0, 90, "#dfe7f2")
    for i in range(4, -1, -1):
        y, w = 290 + i * 24, 88 - i * 16
        s.dome(0, y, w, 50, "#dfe7f2")
        for k in (-1, 0, 1):
            s.taper(k * w / 4, y + 34 - abs(k) * 9, 7, 0, 11, SLATE, flat=True)
    s.box(0, 0, 90, 296, "#bcc8de").windows(0, 110, 4, 7, 19, 26, 9, 18, LAMPLIGHT).box(0, 286, 108, 8, "#dfe7f2")
    return s.box(0, 0, 150, 100, "#bcc8de").windows(0, 14, 7, 3, 19, 28, 9, 18, LAMPLIGHT)


def brooklyn_bridge():
    s = Sketch().line("M-270 66Q-180 100 -120 240Q0 -40 120 240Q180 100 270 66", IRON, 4)
    for x in (-120, 120):
        s.line("".join(f"M{x} 236L{x + d} 62" for d in (-120, -90, -62, 62, 90, 120)), "#f2ece4", 2)
    s.box(0, 50, 544, 15, "#a5786a")
    for x in (-120, 120):
        s.box(x, 0, 98, 30, "#b9a596", 5).box(x, 28, 82, 214, "#dcb48e").box(x, 236, 94, 14, "#dcb48e")
        s.windows(x, 68, 2, 1, 34, 0, 22, 136, RECESS, True)
    return s.flag(-120, 250).flag(120, 250, "#4f8fd9")


def theatre():
    s = Sketch().put(town.tower_block("#8f86c4", 8), -84).put(town.tower_block("#d98f7a", 6), 88)
    s.box(0, 0, 170, 190, "#6f5a9e").box(0, 104, 140, 76, "#ff8fae", 8).path("M20 142L52 162L52 122", WHITE)
    s.disc(-10, 142, 36, WHITE, 21).disc(-28, 146, 4, IRON, flat=True).box(0, 58, 214, 36, RED, 10)
    return s.windows(0, 64, 11, 2, 18, 17, 7, 7, LAMPLIGHT).windows(0, 0, 3, 1, 46, 0, 34, 52, LAMPLIGHT, True)


# Tokyo


def tokyo_tower():
    s = Sketch().path("M-110 0Q-56 80 -36 170L36 170Q56 80 110 0L72 0Q0 130 -72 0", "#f2603f")
    s.line("M-62 84L62 84M-58 86L-20 160L0 88L20 160L58 86M-92 8L-52 80M92 8L52 80", WHITE, 3)
    for i in range(6):
        y, w = 190 + i * 42, 62 - i * 9
        s.taper(0, y, w, w - 9, 42, WHITE if i % 2 else "#f2603f")
        s.line(f"M{-w / 2 + 3} {y}L{w / 2 - 7} {y + 42}M{w / 2 - 3} {y}L{7 - w / 2} {y + 42}", "#c9492f", 2)
    s.box(0, 166, 100, 32, WHITE, 8).windows(0, 176, 6, 1, 14, 0, 9, 13, "#6fb4e0").box(0, 348, 48, 20, WHITE, 6)
    return s.line("M0 440L0 510", "#f2603f", 5)


def pagoda(roof="#5c6b8f", floors=5):
    s = Sketch().box(0, 0, 190, 18, "#cfc6bd")
    top = 18 + floors * 70
    s.line(f"M0 {top}L0 {top + 84}", GOLD, 5).windows(0, top + 22, 1, 4, 0, 13, 22, 6, GOLD)
    for i in range(floors):
        y, w = 18 + i * 70, 130 - i * 15
        s.box(0, y, w, 50, RED).windows(0, y + 12, 3, 1, w / 3.4, 0, w / 6, 26, WHITE)
        s.eaves(0, y + 42, w + 104, 40, roof, 0.08 if i == floors - 1 else 0.44)
    return s


def torii():
    s = Sketch().columns(0, 0, 2, 130, 22, 180, "#f2563f").columns(0, 0, 2, 130, 28, 26, IRON)
    s.box(0, 128, 196, 17, "#f2563f").box(0, 140, 22, 36, GOLD)
    s.path("M-112 192Q0 174 112 192L104 172Q0 160 -104 172", "#f2563f")
    s.path("M-126 208Q0 184 126 208L118 190Q0 172 -118 190", IRON)
    return s.put(town.stone_lantern(), -118, -4).put(town.stone_lantern(), 118, -4)


def shogun_castle():
    s = Sketch().path("M-150 0Q-122 30 -116 76L116 76Q122 30 150 0", "#aaa8b5")
    s.windows(0, 10, 6, 3, 38, 21, 28, 12, "#c2c0cb").arch(0, 0, 42, 54, town.TIMBER)
    for i, w in enumerate((214, 160, 106)):
        y = 76 + i * 80
        s.box(0, y, w, 58, WHITE).windows(0, y + 16, 6 - i, 1, w / 7, 0, 11, 20, IRON)
        s.eaves(0, y + 48, w + 78, 44, "#5fae9c")
        s.taper(0, y + 54, 84 - i * 10, 0, 38, "#5fae9c").taper(0, y + 58, 52 - i * 8, 0, 22, WHITE, flat=True)
    return s.disc(-42, 334, 6, GOLD, 11).disc(42, 334, 6, GOLD, 11)


# Paris


def eiffel_tower():
    bronze = "#b98a68"
    s = Sketch().path("M-150 0Q-96 70 -70 140L70 140Q96 70 150 0L98 0C70 120 -70 120 -98 0", bronze)
    s.path("M-68 140Q-46 200 -36 262L36 262Q46 200 68 140L30 140L14 238L-14 238L-30 140", bronze)
    s.path("M-34 262Q-12 390 -9 520L9 520Q12 390 34 262", bronze)
    lattice = darker(bronze, 0.4)
    for y in range(274, 490, 30):
        a = 7 + (520 - y) ** 2 / 2700
        s.line(f"M{-a:.0f} {y}L{a - 4:.0f} {y + 30}M{a:.0f} {y}L{4 - a:.0f} {y + 30}", lattice, 2)
    for k in (-1, 1):
        zigzag = ((140, 6), (94, 30), (112, 50), (70, 66), (88, 94), (44, 98), (66, 134), (32, 158), (52, 186),
                  (22, 208),
                  (38, 246))
        s.line("M" + "L".join(f"{k * x} {y}" for x, y in zigzag), lattice, 2.5)
    s.box(0, 128, 170, 20, lighter(bronze)).windows(0, 133, 11, 1, 14, 0, 7, 10, lattice)
    s.box(0, 254, 92, 15, lighter(bronze))
    return s.box(0, 514, 34, 16, lighter(bronze)).dome(0, 530, 20, 18, bronze).flag(0, 546, "#4f7fd9")


def triumphal_arch():
    s = Sketch().path("M-116 0L-116 186L116 186L116 0L44 0L44 100C44 160 -44 160 -44 100L-44 0", LIMESTONE)
    s.box(0, 166, 246, 14, LIMESTONE).box(0, 180, 232, 40, LIMESTONE).box(0, 218, 244, 11, LIMESTONE)
    s.windows(0, 191, 9, 1, 24, 0, 13, 17, darker(LIMESTONE, 0.2))
    for x in (-80, 80):
        s.box(x, 0, 80, 22, LIMESTONE).box(x, 96, 78, 8, LIMESTONE).box(x, 120, 44, 30, darker(LIMESTONE, 0.15))
        s.arch(x, 30, 38, 56, darker(LIMESTONE, 0.15), flat=False).disc(x, 68, 6, WHITE).taper(x, 32, 22, 8, 30, WHITE)
    return s


def notre_dame():
    s = Sketch().taper(0, 200, 30, 0, 160, SLATE).box(0, 0, 220, 206, SANDSTONE)
    for x in (-72, 72):
        s.box(x, 0, 78, 300, SANDSTONE).windows(x, 218, 2, 1, 30, 0, 17, 66, RECESS, True)
        s.box(x, 296, 86, 11, SANDSTONE)
        s.windows(x, 122, 2, 1, 26, 0, 16, 46, "#7f9fd6", True)
    s.box(0, 188, 230, 18, SANDSTONE).windows(0, 191, 15, 1, 14, 0, 6, 12, RECESS).box(0, 94, 230, 12, SANDSTONE)
    s.disc(0, 146, 33, "#6f7fd0")
    for dx, dy in ring(8, 20):
        s.disc(dx, 146 + dy, 6.5, "#ffb3cf", flat=True)
    s.disc(0, 146, 8, GOLD).windows(0, 0, 3, 1, 72, 0, 54, 82, darker(SANDSTONE, 0.18), True)
    return s.windows(0, 0, 3, 1, 72, 0, 34, 64, town.TIMBER, True)


def louvre():
    s = Sketch().box(0, 24, 340, 96, LIMESTONE).taper(0, 120, 344, 326, 30, SLATE)
    for x in (-146, 0, 146):
        s.box(x, 24, 70, 118, LIMESTONE).taper(x, 142, 76, 44, 44, SLATE).disc(x, 160, 8, WHITE)
    s.windows(0, 36, 13, 2, 26, 42, 12, 30, "#86a9d1", True).taper(0, 0, 220, 0, 132, "#a5e0f5")
    for i in range(1, 5):
        x, y = 110 - i * 22, i * 26.4
        s.line(f"M{-x} {y:.0f}L{i * 44 - 110} 1M{x} {y:.0f}L{110 - i * 44} 1", "#ffffff", 2)
    return s


def red_mill():
    s = Sketch().put(windmill(RED, "#a83a44", "#ffb9a8"), 0, 56, 0.66).box(0, 0, 250, 78, "#c9444c")
    s.windows(0, 0, 5, 1, 46, 0, 28, 44, LAMPLIGHT, True).box(0, 70, 262, 20, WHITE, 6)
    return s.windows(0, 76, 13, 1, 19, 0, 8, 8, GOLD)


# Beijing


def temple_of_heaven():
    s = Sketch()
    for i, w in enumerate((350, 300, 250)):
        s.box(0, i * 20, w, 22, WHITE, 8).windows(0, i * 20 + 7, w // 22, 1, 20, 0, 5, 10, "#cfc6bd")
    s.taper(0, 0, 70, 46, 62, "#e3dcd2")
    for i, w in enumerate((186, 140, 96)):
        y = 62 + i * 84
        s.box(0, y, w, 62, RED).windows(0, y + 6, 5, 1, w / 5.6, 0, w / 11, 32, GOLD)
        s.box(0, y + 42, w + 4, 16, "#3fa98c")
        s.eaves(0, y + 54, w + 92, 70 if i == 2 else 40, "#4a6fc9", 0.05 if i == 2 else 0.5)
    return s.disc(0, 362, 10, GOLD, 14)


def forbidden_gate():
    s = Sketch().taper(0, 0, 380, 360, 92, "#d64c44").windows(0, 0, 3, 1, 104, 0, 42, 62, "#7d3438", True)
    s.box(0, 100, 270, 56, RED).windows(0, 108, 8, 1, 32, 0, 18, 34, LAMPLIGHT).box(0, 90, 368, 13, WHITE)
    s.eaves(0, 148, 370, 44, "#f7b733", 0.66).box(0, 190, 230, 24, "#3fa98c").eaves(0, 208, 330, 60, "#f7b733", 0.56)
    return s.box(0, 264, 196, 10, "#f7b733", 5).disc(-52, 66, 13, GOLD).disc(52, 66, 13, GOLD)


def great_wall():
    stone = "#d9bf98"
    s = Sketch().path("M-240 0Q-180 120 -90 110Q10 230 110 190Q200 130 240 0Q0 -26 -240 0", "#86bd6a")
    course = ((-196, 22), (-80, 96), (10, 84), (110, 176), (196, 56))
    for (x0, y0), (x1, y1) in zip(course, course[1:]):
        for i in range(6):
            s.box(x0 + (x1 - x0) * (i + 0.5) / 6, y0 + (y1 - y0) * (i + 0.5) / 6 + 34, 10, 20, stone)
        s.path(f"M{x0} {y0}L{x1} {y1}L{x1} {y1 + 42}L{x0} {y0 + 42}", stone)
    for x, y in course[:2] + course[3:]:
        s.taper(x, y - 8, 64, 54, 80, stone).windows(x, y + 34, 2, 1, 22, 0, 11, 22, RECESS, True)
        s.eaves(x, y + 70, 90, 30, "#c9584a", 0.3)
    return s.put(nature.cloud_pine("#4d9c62"), 70, 8, 0.7)


def memorial_gate():
    s = Sketch().columns(0, 0, 4, 76, 16, 130, RED).columns(0, 0, 4, 76, 26, 24, "#cfc6bd")
    s.columns(0, 120, 2, 76, 16, 60, RED)
    for x, y in ((-80, 100), (80, 100), (0, 146)):
        s.box(x, y, 88, 30, "#3f9fb5").box(x, y + 8, 44, 14, GOLD).eaves(x, y + 28, 132, 38, "#f7b733")
    return s.line("M0 146L0 100", GOLD, 3).disc(0, 120, 16, RED, 14)


# Moscow


def saint_basil():
    s = Sketch().box(0, 0, 76, 250, BRICK).taper(0, 250, 76, 20, 130, "#f2d9b0").onion(0, 378, 36, GOLD)
    s.line("M-28 272L28 272M-20 308L20 308M-13 344L13 344", "#3fa98c", 5)
    s.windows(0, 226, 3, 1, 24, 0, 20, 30, WHITE, True)
    towers = ((-70, 196, 68, "#3fa962", GOLD), (70, 196, 68, "#4a86dc", WHITE), (-132, 130, 72, RED, WHITE),
              (132, 130, 72, "#f7a733", "#3fa962"), (0, 116, 62, "#3fa98c", "#ff8f7a"))
    for x, h, w, colour, stripe in towers:
        s.box(x, 0, w * 0.76, h, BRICK).onion(x, h, w, colour, stripe).box(x, h - 7, w * 0.86, 9, WHITE)
        s.windows(x, h - 46, 2, 1, 20, 0, 10, 30, WHITE, True)
    s.box(0, 0, 330, 62, BRICK).box(0, 58, 340, 11, "#ffffff", 5).windows(0, 0, 7, 1, 44, 0, 30, 48, WHITE, True)
    return s.windows(0, 0, 7, 1, 44, 0, 20, 41, LAMPLIGHT, True)


def kremlin():
    s = Sketch().columns(0, 76, 13, 28, 17, 26, BRICK).box(0, 0, 364, 82, BRICK)
    s.windows(0, 100, 13, 1, 28, 0, 19, 6, "#ffffff")
    for x in (-166, 166):
        s.box(x, 0, 54, 128, BRICK).taper(x, 128, 64, 0, 76, "#3f9c78").arch(x, 78, 13, 28, LAMPLIGHT)
    s.box(0, 0, 112, 186, BRICK).box(0, 180, 124, 12, WHITE).box(0, 192, 84, 90, BRICK)
    s.clock(0, 238, 28, "#3d3f66", GOLD)
    s.taper(-52, 192, 15, 0, 48, WHITE).taper(52, 192, 15, 0, 48, WHITE).box(0, 282, 58, 42, BRICK)
    s.windows(0, 288, 3, 1, 17, 0, 9, 28, WHITE, True).taper(0, 324, 64, 4, 104, "#3f9c78")
    star = zip(ring(5, 24, 1.571), ring(5, 10, 2.199))
    s.path("M" + "L".join(f"{x} {444 + y:.1f}" for pair in star for x, y in pair), RED)
    return s.arch(0, 0, 58, 84, WHITE).arch(0, 0, 44, 76, RECESS).windows(0, 116, 3, 1, 30, 0, 12, 36, WHITE, True)


def bolshoi():
    s = Sketch().box(0, 0, 300, 170, "#f7d9b8").taper(0, 170, 320, 0, 64, "#ffffff")
    s.taper(0, 176, 230, 0, 42, "#f7d9b8")
    s.windows(0, 24, 2, 2, 260, 70, 18, 44, LAMPLIGHT, True).portico(0, 12, 8, 28, 104, WHITE).box(0, 0, 250, 12, WHITE)
    return s.put(chariot("#6d7a80"), 0, 172, 0.6)


def white_church():
    s = Sketch()
    for x, h, w in ((-66, 170, 52), (66, 170, 52), (0, 210, 76)):
        s.box(x, 0, w * 0.7, h, WHITE).onion(x, h, w, GOLD).windows(x, h - 40, 2, 1, w / 3.4, 0, 7, 28, SLATE, True)
    for x in (-66, 0, 66):
        s.arch(x, 0, 68, 134, WHITE, flat=False).arch(x, 70, 13, 36, SLATE)
    return s.arch(0, 0, 34, 54, WOOD, flat=False)


# Berlin


def chariot(colour):
    s = Sketch().taper(0, 20, 24, 12, 44, colour).disc(0, 70, 8, colour).line("M14 40L16 92", colour, 4)
    s.disc(16, 94, 6, colour)
    for x, k in ((-40, -1), (40, 1), (-16, -1), (16, 1)):
        s.line(f"M{x - 5} 0L{x - 5} 20M{x + 5} 0L{x + 5} 20", darker(colour), 4).disc(x, 25, 11, colour)
        s.path(f"M{x - k * 6} 30L{x} 56L{x + k * 16} 44L{x + k * 13} 38L{x + k * 7} 41L{x + k * 8} 28", colour)
    return s


def brandenburg_gate():
    s = Sketch().portico(-166, 8, 3, 24, 84, SANDSTONE).portico(166, 8, 3, 24, 84, SANDSTONE)
    s.columns(0, 8, 6, 46, 30, 150, darker(SANDSTONE, 0.25)).columns(0, 8, 6, 46, 20, 150, SANDSTONE)
    s.box(0, 154, 274, 32, SANDSTONE).windows(0, 163, 13, 1, 20, 0, 9, 14, darker(SANDSTONE, 0.22))
    s.box(0, 186, 290, 10, SANDSTONE).box(0, 196, 230, 16, SANDSTONE).box(0, 196, 124, 34, SANDSTONE)
    return s.box(0, 0, 410, 10, LIMESTONE).put(chariot("#5fb59c"), 0, 230)


def television_tower():
    s = Sketch().taper(0, 0, 46, 18, 340, "#e9e6ea").taper(0, 0, 150, 60, 34, "#d5dbe3").box(0, 410, 18, 44, "#e9e6ea")
    for i in range(5):
        s.box(0, 454 + i * 20, 8, 20, WHITE if i % 2 else RED)
    s.disc(0, 368, 52, "#c3cee0").box(0, 352, 100, 17, SLATE, 6).windows(0, 356, 7, 1, 13, 0, 7, 9, LAMPLIGHT)
    s.line("M-44 388Q0 378 44 388M-36 336Q0 328 36 336", "#9aa8c2", 2)
    return s.disc(-18, 398, 11, "#ffffff", 7, flat=True)


def reichstag():
    s = Sketch().dome(0, 136, 140, 92, "#b5e3f5")
    s.line("M-38 138Q-34 204 0 227Q34 204 38 138M0 138L0 227M-62 172L62 172M-46 200L46 200", "#ffffff", 2.5)
    s.box(0, 0, 340, 136, LIMESTONE).windows(0, 20, 11, 2, 26, 58, 13, 38, "#86a9d1", True)
    for x in (-160, 160):
        s.box(x, 0, 64, 170, LIMESTONE).box(x, 164, 74, 11, LIMESTONE)
        s.windows(x, 20, 2, 3, 24, 48, 12, 32, "#86a9d1", True)
        s.flag(x, 175, GOLD if x < 0 else RED)
    return s.portico(0, 12, 6, 26, 104, LIMESTONE).box(0, 0, 190, 12, LIMESTONE)


def victory_column():
    s = Sketch().box(0, 0, 150, 40, "#c9836a").portico(0, 40, 5, 20, 42, SANDSTONE).taper(0, 92, 46, 36, 196, SANDSTONE)
    s.windows(0, 130, 1, 4, 0, 40, 42, 9, GOLD).box(0, 286, 58, 12, SANDSTONE)
    s.path("M0 336Q-24 380 -46 376Q-34 338 0 328M0 336Q24 380 46 376Q34 338 0 328", GOLD)
    return s.taper(0, 298, 30, 12, 48, GOLD).disc(0, 354, 9, GOLD)


def berlin_cathedral():
    return cathedral("#dcc8b0", COPPER)


def painted_wall():
    s = Sketch()
    for i, colour in enumerate(SWEETS[:5]):
        x, paint = (i - 2) * 60, SWEETS[(i + 2) % 6]
        s.box(x, 0, 60, 96, colour).disc(x, 38, 14, WHITE if i % 2 else paint, 11, flat=True)
        s.windows(x, 53, 3, 1, 13, 0, 9, 13, WHITE if i % 2 else paint, True)
    return s.box(0, 92, 308, 14, "#d5dbe3", 7).put(town.car("#9fdcd0"), 70, -14)


# The fair


def big_top():
    s = Sketch().awning(0, 14, 286, 90, RED, 11).path("M-44 0Q-14 40 0 96Q14 40 44 0", "#6f4a7e")
    for a, colour in ((164, RED), (118, WHITE), (70, RED), (24, WHITE)):
        s.path(f"M{-a} 108Q{-a * 0.3} 150 0 236Q{a * 0.3} 150 {a} 108", colour)
    return s.awning(0, 102, 330, 8, GOLD, 13).flag(0, 234, "#6cc6f0")


def carousel():
    s = Sketch().box(0, 0, 240, 22, "#b99af0", 10).box(0, 22, 44, 110, LAMPLIGHT).columns(0, 22, 4, 66, 5, 110, GOLD)
    for i, x in enumerate((-99, -33, 33, 99)):
        y = 56 + i % 2 * 20
        s.path(f"M{x - 14} {y}L{x - 32} {y + 13}L{x - 32} {y - 13}", SWEETS[i]).disc(x, y, 22, SWEETS[i], 14)
        s.disc(x + 11, y + 3, 2.5, IRON, flat=True)
    for a, colour in ((130, "#ff8fae"), (80, WHITE), (28, "#ff8fae")):
        s.path(f"M{-a} 142Q{-a * 0.4} 160 0 214Q{a * 0.4} 160 {a} 142", colour)
    return s.awning(0, 130, 260, 12, "#6cc6f0", 11).flag(0, 212, GOLD)


def fair_wheel():
    return big_wheel("#fff3fa", SWEETS)


def fairy_castle():
    s = Sketch()
    for x, w, h, colour in ((0, 76, 270, 0), (-66, 54, 196, 2), (66, 54, 210, 4), (-130, 62, 130, 4),
                            (130, 62, 130, 2)):
        s.box(x, 0, w, h, "#fff0f3").taper(x, h, w + 20, 0, w * 1.3, SWEETS[colour]).flag(x, h + w * 1.3 - 2, GOLD)
        s.arch(x, h - 52, 18, 34, "#8f86c4")
    s.columns(0, 96, 7, 30, 18, 22, "#ffdfe8").box(0, 0, 204, 102, "#ffdfe8")
    return s.arch(0, 0, 68, 84, GOLD, flat=False).arch(0, 0, 52, 75, "#8f6aae")


def ice_cream_parlour():
    s = Sketch().taper(0, 100, 20, 84, 90, "#efbd7a")
    s.line("M-28 170L12 120M-8 186L24 146M28 170L-12 120M8 186L-24 146", WOOD, 2)
    s.disc(-22, 204, 30, "#9fe6c0").disc(22, 204, 30, "#ffb3cf").disc(0, 240, 30, WHITE).disc(0, 276, 9, RED)
    s.box(0, 0, 170, 108, "#c9ecf7", 8).box(0, 36, 130, 46, RECESS).box(0, 30, 150, 10, WHITE)
    return s.awning(0, 84, 190, 26, "#ff8fae", 9)
