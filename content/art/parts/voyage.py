"""The cook's voyage: the ship, the sea and what lives around them."""

from parts import food
from parts import wardrobe as w
from parts.cast import COOK, KITTEN, SAILOR
from parts.cat import figure
from parts.sketch import GOLD, RED, WHITE, band, filled, paw_print, puff, rays, sheen, soft, tube
from parts.style import circle, darker, ellipse, group, lighter, line, path, rect

WOOD = "#c98a4a"
FAR_SEA, MID_SEA, NEAR_SEA = "#6fcdec", "#3fb0e6", "#2a8fd8"


def sky(width, height, sun, colours=("#5fbdf5", "#a8e0fa", "#fff0cf", "#ffd9b0")):
    glow = "".join(circle(*sun, r, "#fff6c8", opacity=0.3) for r in (170, 136, 108))
    return (rect(0, 0, width, height, 0, colours) + rays(*sun, opacity=0.12, reach=2200) + glow
            + circle(*sun, 84, ("#fffbe0", "#ffe27a")))


def cloud(variant=0):
    """About 400 wide, resting on the origin."""
    blobs = (((-130, -34, 46), (-56, -70, 66), (40, -84, 72), (122, -40, 54)),
             ((-140, -24, 36), (-76, -52, 52), (10, -62, 62), (90, -44, 44), (146, -22, 32)),
             ((-100, -36, 48), (-14, -76, 74), (80, -42, 54)))[variant]
    left, right = blobs[0][0] - blobs[0][2], blobs[-1][0] + blobs[-1][2]
    base = rect(left - 10, -30, right - left + 20, 50, 25, ("#ffffff", "#dcebfa"))
    return puff(blobs, "#ffffff", 0) + base


def sea(width, height, colour, swell=180):
    """Water from y = 0 down, with a foamy crest."""
    rise = swell // 7
    crest = f"M{-swell} {rise + 8}" + f"q{swell / 4} {-rise * 1.6} {swell / 2} 0t{swell / 2} 0" * (width // swell + 2)
    ripples = "".join(
        line(f"M{x + (y * 7) % swell} {y}q16 12 32 0q16 12 32 0", 5, lighter(colour, 0.55), opacity=0.55)
        for y in range(rise + 70, height, 85) for x in range(-60, width, swell * 3 // 2))
    return (path(f"{crest}V{height}H{-swell}Z", (colour, darker(colour, 0.04), "#2272c0"))
            + line(crest, swell / 16, "#f2fcff") + ripples)


def island():
    """The home village from the sea, about 500 wide, on the origin."""

    def house(x, y, roof):
        return (rect(x - 24, y - 36, 48, 40, 3, "#fff3da")
                + path(f"M{x - 32} {y - 34}L{x} {y - 64}L{x + 32} {y - 34}Z", roof)
                + rect(x - 7, y - 24, 14, 14, 3, "#8fd0f0"))

    lighthouse = (path("M104 -70L112 -186H138L146 -70Z", WHITE) + band("M108 -110H142M110 -156H140", 20, "#f0786a")
                  + rect(113, -208, 24, 22, 3, "#ffe27a") + path("M106 -206L125 -228L144 -206Z", "#f0786a"))
    return (lighthouse + path("M-236 0Q-150 -150 -30 -112Q50 -84 120 -84Q200 -76 240 0Z", ("#a8dc86", "#74bf6c"))
            + puff(((-150, -84, 22), (-128, -104, 24), (44, -96, 22)), "#5cae62", 0) + house(-76, -84, "#ee8a6a")
            + house(-6, -58, "#f2b04a") + house(-136, -34, "#b48cf2") + ellipse(0, 4, 254, 18, "#fbe3ae"))


def gull(frame):
    tip = 34 if frame else -44
    wing = path(f"M-16 -4Q-34 {tip * 0.5} -40 {tip}Q6 {tip * 0.8} 18 -4", ("#ffffff", "#c9d4e8"), 4)
    body = path("M-66 -6L-38 0Q-4 -14 20 -12C26 -34 56 -30 54 -8C50 26 -20 32 -60 10Z", ("#ffffff", "#e6ecf7"), 4)
    return (group(wing, x=14, y=-4, scale=0.85) + path("M52 -18L74 -9L51 -3Z", "#ffb03a", 3.5) + body
            + circle(41, -15, 3.6, "#2c1719") + wing)


def rigging():
    """Mast, sails and cargo of the ship, about its centre; the deck is at y = 240."""
    stripes = "".join(path(f"M{x} -400Q{x + 60} -240 {x + 6} -60h50Q{x + 110} -240 {x + 50} -400Z", "#ff8f7a")
                      for x in (-240, -140, -40, 60))
    emblem = circle(-20, -236, 92, WHITE, 6) + group(food.fish(), x=-20, y=-236, scale=1.5)
    sail = filled("M-220 -390H130Q204 -240 150 -80Q-30 -120 -214 -80Q-160 -240 -220 -390Z", ("#fffaf0", "#ffe9c4"),
                  stripes)
    jib = filled("M196 -250Q370 -90 404 96Q320 56 252 64Q262 -100 196 -250Z", soft("#ffe07a"),
                 paw_print(306, -4, 1.5, "#f5a623"))
    colours = (RED, GOLD, "#5cb552", "#5bc0f0", "#b48cf2")
    bunting = "".join(group(path("M-17 0H17L0 38Z", colours[i % 5], 4), x=-40 - 39 * i, y=-460 + 62 * i, rotate=58)
                      for i in range(2, 10))
    flag = path("M-40 -530Q10 -548 44 -522T120 -516Q80 -484 40 -486T-40 -472Z", soft(RED), 5)
    cargo = (group(food.crate(), x=20, y=176, scale=1.05) + group(food.cheese(), x=20, y=100, scale=0.85))
    return (line("M-40 -460L-430 160M-40 -460L440 130", 4) + bunting + flag + tube("M-40 -526V260", 20, WOOD) + jib
            + sail
            + emblem + tube("M-236 -392H146", 14, WOOD) + cargo)


def hull():
    planks = line("M-460 286Q0 340 460 262M-460 396Q0 452 460 372M-460 446Q0 500 460 424", 4, darker(WOOD, 0.4))
    body = filled("M-424 150H-376Q-366 186 -330 186H-250Q-230 222 -190 224Q200 236 416 150C400 360 320 500 180 510H-240"
                  "C-370 490 -420 330 -424 150Z", ("#e0a35c", "#a86434"), planks,
                  band("M-460 322Q0 378 460 298", 66, "#35bfb0"), outline=7)
    portholes = "".join(circle(x, y, 26, GOLD, 5) + circle(x, y, 16, ("#d8f3ff", "#6cc6f5"), 4)
                        for x, y in ((-270, 338), (-140, 346), (-10, 346), (120, 340)))
    rail = tube("M-428 150H-376Q-366 186 -330 186H-250Q-230 222 -190 224Q200 236 446 138", 18, "#f2c078")
    ring = "M232 320a40 40 0 1 0 80 0a40 40 0 1 0 -80 0Z"
    lifebuoy = tube(ring, 22, WHITE, 5) + band(ring, 22, RED, stroke_dasharray="31.4")
    return body + portholes + rail + line("M272 196V272", 4) + lifebuoy + sheen("M-396 220Q-392 260 -384 280", 7, 0.3)


def crew(frame):
    """Each member by name: its place on the ship and its drawing."""
    deckhand = KITTEN.wearing(w.neckerchief("#5bc0f0"))
    return {
        "kitten": ((-300, 200), group(figure(deckhand, "cheer", frame=frame), scale=0.56)),
        "sailor": ((-110, 240), group(figure(SAILOR, "stand", "joy" if frame else "pleasant", frame), scale=0.72)),
        "cook": ((150, 240), group(figure(COOK, "wave", frame=frame), scale=0.84)),
    }


def ship():
    """The whole ship with its crew aboard."""
    return rigging() + "".join(group(cat, x=x, y=y) for (x, y), cat in crew(0).values()) + hull()
