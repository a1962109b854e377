"""The wordless story: a village cook hears of hungry cats far away, and sails off to feed them."""

from parts import food, voyage
from parts import wardrobe as w
from parts.cast import BOSSES, COOK, KITTEN, REGULARS, SAILOR
from parts.cat import bust, figure, table_paws, upright
from parts.picture import Picture
from parts.sketch import GOLD, RED, WHITE, confetti, dish, envelope, heart, paw_print, soft, tube
from parts.style import circle, clipped, group, lighter, line, path, rect, sparkle

WIDTH, HEIGHT = 960, 560
ABROAD = (REGULARS[22], REGULARS[28], REGULARS[2].wearing(w.headband(RED), w.kimono("#3f5fae", GOLD)))


def countryside():
    return (voyage.sky(WIDTH, HEIGHT, (850, 130)) + group(voyage.cloud(1), x=190, y=150, scale=0.7)
            + path("M0 380Q200 250 460 360T960 330V560H0Z", "#b5e096")
            + path("M0 440Q300 370 560 430T960 410V560H0Z", ("#8fd07a", "#6cb862")))


def table(guests, scale, top=450):
    """Guests, each (x, cat, mood, meal), behind a table across the panel."""
    cats = "".join(group(bust(cat, mood), x=x, y=top, scale=scale) for x, cat, mood, _ in guests)
    covers = "".join(group(table_paws(cat), dish(0, 22, 0.95, meal=group(meal(), y=-16, scale=0.8)) if meal else "",
                           x=x, y=top, scale=scale) for x, cat, _, meal in guests)
    return cats + rect(-10, top, WIDTH + 20, 200, 0, ("#e0a35c", "#a86434"), 6) + covers


def village_bar():
    awning = "".join(path(f"M{x} -10h80V44a40 34 0 0 1 -80 0Z", RED if x % 160 else WHITE, 5)
                     for x in range(0, WIDTH, 80))
    guests = ((170, REGULARS[10], "eat", food.fish), (480, COOK, "joy", None), (790, REGULARS[21], "chew", food.cheese))
    return (countryside() + awning + table(guests, 1.02) + heart(318, 180, 0.7, rotate=-14)
            + heart(650, 160, 0.9, rotate=12))


def letter():
    cook = group(upright(COOK, "wow", (50, 130), (150, 56), tilt=6, gaze=(6, -4)), x=270, y=590, scale=1.12)
    wind = line("M800 170h110M830 210h100M790 250h80", 7, WHITE)
    return (countryside() + cook + wind + line("M590 176L600 260", 4) + envelope(600, 290, 1.15, -12)
            + group(voyage.gull(0), x=680, y=190, scale=1.7, flip=True) + sparkle(500, 220, 20) + sparkle(710, 350, 16))


def hungry_world():
    landmarks = (
        "M40 470V150H32V96H44L68 24L92 96H104V150H96V470ZM96 470V280H320V470Z",
        "M-10 470Q56 300 66 60L70 20L74 60Q84 300 150 470H110Q70 370 30 470ZM150 470V330H320V470Z",
        "M-60 470Q70 300 130 70H190Q250 300 380 470Z",
    )
    snow = path("M130 70H190L212 146L184 126L160 152L136 126L108 146Z", WHITE)
    parts = []
    for i, (cat, landmark, tint) in enumerate(zip(ABROAD, landmarks, ("#7f8cb8", "#9a86b8", "#b8869e"))):
        rain = "".join(line(f"M{x} {(x * 37) % 380}l-10 34", 4, WHITE, opacity=0.5) for x in range(20, 320, 23))
        view = (rect(0, 0, 320, HEIGHT, 0, (lighter(tint, 0.25), lighter(tint, 0.65))), path(landmark, tint), rain,
                snow if i == 2 else "", rect(0, 460, 320, 100, 0, soft(tint)),
                group(figure(cat, "cry" if i == 1 else "sit", None if i == 1 else "sad"), x=176, y=492, scale=0.8),
                dish(170, 496, 0.8))
        parts.append(group(clipped(rect(0, 0, 320, HEIGHT, 0, "#000"), *view), line(f"M0 0V{HEIGHT}", 8), x=320 * i))
    return "".join(parts)


def loading_up():
    pier = ("".join(tube(f"M{x} 480V580", 30, "#a86434") for x in (70, 300, 530))
            + rect(-10, 468, 620, 36, 8, soft("#e0a35c"), 6))
    stack = group(food.crate(), y=166, scale=1.35)
    porters = (
        group(upright(KITTEN, "eat", (70, 160), (70, 160), "hop", held=group(food.fish(), y=150, scale=1.7)), x=90,
              y=470,
              scale=0.52),
        group(upright(SAILOR, "pleasant", (74, 170), (74, 170), held=stack, gaze=(5, 0)), x=260, y=470, scale=0.7),
        group(upright(COOK, "wink", right=(160, 76), tilt=-6), x=470, y=470, scale=0.82),
    )
    return (voyage.sky(WIDTH, HEIGHT, (130, 110)) + group(voyage.sea(WIDTH, 240, voyage.FAR_SEA, 110), y=330)
            + group(voyage.rigging(), voyage.hull(), x=800, y=290, scale=0.5)
            + group(voyage.sea(WIDTH, 80, voyage.MID_SEA, 140), y=486) + pier + "".join(porters))


def setting_sail():
    return "".join((
        voyage.sky(WIDTH, 420, (830, 330), ("#9a8ce8", "#ffa8b8", "#ffe0a0")),
        group(voyage.cloud(0), x=170, y=130, scale=0.6, opacity=0.8), group(voyage.island(), x=110, y=366, scale=0.55),
        group(voyage.sea(WIDTH, 210, voyage.FAR_SEA, 90), y=350),
        group(voyage.ship(), x=500, y=290, scale=0.5, rotate=-5),
        group(voyage.gull(0), x=770, y=110, scale=0.7), group(voyage.gull(1), x=870, y=170, scale=0.5),
        group(food.fish(), x=800, y=450, scale=0.8, rotate=140),
        group(voyage.sea(WIDTH, 90, voyage.MID_SEA, 140), y=476),
    ))


def feast():
    lanterns = line("M0 30Q480 130 960 30", 4) + "".join(
        circle(x, 98 - (x - 480) ** 2 // 4600, 19, soft((RED, GOLD, "#7ed957")[i % 3]), 4)
        for i, x in enumerate(range(60, WIDTH, 105)))
    guests = ((105, ABROAD[0], "chew", food.meat), (855, BOSSES[8], "joy", food.milk),
              (290, ABROAD[1], "joy", food.cheese),
              (670, ABROAD[2], "eat", food.fish))
    host = group(figure(COOK, "cheer"), x=480, y=520, scale=0.88)
    return (voyage.sky(WIDTH, HEIGHT, (480, 280), ("#ffb87a", "#ffe9b0")) + confetti(3, 50, 0, 60, WIDTH, 260)
            + lanterns
            + host + table(guests, 0.72, 460) + group(food.cake(), x=480, y=470, scale=1.3)
            + heart(200, 180, 0.8, rotate=-12) + heart(764, 170, 0.8, rotate=12))


def pictures():
    prints = "".join(paw_print(x + y % 240 // 2, y, 1, "#f5d9a8") for x in range(0, 1100, 120)
                     for y in range(0, 1960, 120))
    yield Picture("comics/page", 1080, 1920, rect(0, 0, 1080, 1920, 0, ("#fff3da", "#ffe6b8")) + prints, density=0.5)
    frame = (5, 5, WIDTH - 10, HEIGHT - 10, 30)
    for index, draw in enumerate((village_bar, letter, hungry_world, loading_up, setting_sail, feast)):
        body = clipped(rect(*frame, "#000"), draw()) + rect(*frame, "none", 9)
        yield Picture(f"comics/panel_{index}", WIDTH, HEIGHT, body)
