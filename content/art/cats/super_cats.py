"""The super cats and the cook: portraits, ability badges and collectable cards."""

from parts import food, props
from parts.cast import COOK, SUPER_CATS
from parts.cat import GROUND, upright
from parts.cat_head import head
from parts.finish import spikes
from parts.picture import Picture
from parts.sketch import GOLD, WHITE, paw_print, puff, question_mark, rays, sheen, soft, star, tube
from parts.style import OUTLINE, circle, clipped, darker, ellipse, group, lighter, line, mirrored, path, rect, sparkle

FAVOURITES = {
    "frank": food.broccoli, "william": food.coffee, "michael": food.meat, "hoshi": food.fish, "emma": food.raspberry,
    "leo": food.cheese, "miley": food.mushroom, "ivan": food.milk, "helga": food.waffle, "purrlark": food.fish,
}
HOMES = {
    "frank": "village", "william": "london", "michael": "newyork", "hoshi": "tokyo", "emma": "village",
    "leo": "paris", "miley": "pekin", "ivan": "moscow", "helga": "berlin",
}
EXPRESSIONS = {"": "pleasant", "_talk": "talk", "_blink": "blink"}
# Their cards are pictured in the tutor cats' messages.
GIVEN_CATS = ("frank", "william", "michael", "hoshi", "emma", "miley")

# Each city's sky, and two landmarks that stand on y = 0 at the card's left and right.
CITIES = {
    "village": ("#7fd0f5", "#4fae5c",
                "M-26 0L-15 -130H15L26 0ZM0 -136L-44 -170L-32 -184L0 -142L34 -186L47 -173L6 -136L46 -102L34 -88L0 -130"
                "L-34 -88L-46 -101Z",
                "M-6 0V-60C-50 -60 -46 -110 -26 -116C-30 -166 30 -166 26 -116C46 -110 50 -60 6 -60V0Z"),
    "london": ("#9fb4e8", "#5a69a8",
               "M-19 0V-150H-24V-196H-17L0 -256L17 -196H24V-150H19V0ZM0 -187A14 14 0 1 0 0 -159A14 14 0 1 0 0 -187Z",
               "M-26 0V-150L-19 -176L-12 -150L0 -192L12 -150L19 -176L26 -150V0Z"),
    "newyork": ("#ffc46b", "#c9684a", "M-28 0V-130H-20V-180H-11V-208H-3L0 -262L3 -208H11V-180H20V-130H28V0Z",
                "M-34 0V-120H-12V-200H26V0Z"),
    "tokyo": ("#ffb3cd", "#c4588a",
              "M-30 0V-130H-40V-142H-30V-160H-42L-48 -178Q0 -168 48 -178L42 -160H30V-142H40V-130H30"
              "V0H19V-130H-19V0Z", "M-120 0Q-36 -80 -16 -170H16Q36 -80 120 0Z"),
    "paris": ("#d3b0f5", "#8360b8", "M-44 0Q-12 -90 -3 -230L0 -262L3 -230Q12 -90 44 0H24Q0 -56 -24 0Z",
              "M-36 0V-150H36V0H16V-80C16 -112 -16 -112 -16 -80V0Z"),
    "pekin": ("#ff9478", "#b83a3a",
              "M-22 0V-90H-44Q-22 -102 -18 -116V-140H-38Q-18 -152 -14 -166V-186H-32Q-6 -202 0 -236"
              "Q6 -202 32 -186H14V-166Q18 -152 38 -140H18V-116Q22 -102 44 -90H22V0Z",
              "M-1 -290V-230C-36 -226 -36 -180 -5 -176V-150H5V-176C36 -180 36 -226 1 -230V-290Z"),
    "moscow": ("#9fe3ee", "#3f8cb0", "M-18 0V-150C-50 -186 -6 -204 0 -244C6 -204 50 -186 18 -150V0Z",
               "M-16 0V-120C-42 -150 -5 -166 0 -200C5 -166 42 -150 16 -120V0Z"),
    "berlin": ("#b8e389", "#4f8f6a", "M-10 0L-4 -166A21 21 0 0 1 -3 -207L0 -268L3 -207A21 21 0 0 1 4 -166L10 0Z",
               "M-40 0V-130H-20V-146H-8V-166H8V-146H20V-130H40V0H28V-108H18V0H6V-108H-6V0H-18V-108H-28V0Z"),
}


def greeting(name, cat, mood):
    """The cat waving, with its favourite food in the other paw."""
    snack = group(FAVOURITES[name](), x=-144, y=84, scale=0.86, rotate=-10)
    return upright(cat, mood, (134, 128), (144, 74 if mood == "talk" else 62), tilt=-4, wag=-12, held=snack)


def portrait(name, cat, mood="pleasant"):
    """From the waist up, rising out of a cloud."""
    figure = group(greeting(name, cat, mood), x=256, y=258 + GROUND * 1.28, scale=1.28)
    blobs = ((60, 512, 26), (108, 510, 36), (166, 520, 32), (222, 516, 36), (284, 518, 35), (344, 512, 40),
             (406, 508, 38), (458, 514, 26))
    cloud = puff(blobs, "#e2e6fa", 5) + puff([(x, y - 5, r - 6) for x, y, r in blobs], "#ffffff", 0)
    return clipped(rect(0, 0, 520, 515, 0, "#000"), figure) + cloud


def framed(*children, plate=True):
    window = rect(16, 16, 268, 368, 20, "#000")
    name_plate = rect(30, 326, 240, 52, 20, ("#fffaf0", "#ffe6b8"), 5) if plate else ""
    return (rect(4, 4, 292, 392, 30, ("#ffe58a", "#f5a623"), 6) + clipped(window, *children)
            + rect(16, 16, 268, 368, 20, "none", 4) + name_plate)


def card(city):
    sky, land, left, right = CITIES[city]
    tint = lighter(land, 0.2)
    return framed(rect(0, 0, 300, 400, 0, (sky, lighter(sky, 0.7))), rays(150, 190, reach=300),
                  group(path(left, tint, fill_rule="evenodd"), x=50, y=300), group(path(right, tint), x=254, y=300),
                  path("M0 290Q150 262 300 290V400H0Z", (land, darker(land))), sparkle(226, 46, 12, WHITE),
                  sparkle(92, 38, 8, WHITE))


def face_down(colour, emblem):
    prints = "".join(paw_print(x + (30 if y % 120 == 40 else 0), y, 0.7, lighter(colour, 0.22))
                     for x in range(0, 301, 60) for y in range(40, 400, 60))
    return framed(rect(0, 0, 300, 400, 0, (colour, darker(colour, 0.3))), prints,
                  circle(150, 200, 92, soft(GOLD), 5), circle(150, 200, 76, darker(colour, 0.15), 4), emblem,
                  star(150, 62, 20), star(150, 340, 20), plate=False)


def arrow(d, x, y, rotate, colour=WHITE):
    """A line that ends in a head at (x, y), which points up until it is turned."""
    tip = "M-15 6L0 -16L15 6Z"
    rim = line(d, 18) + group(path(tip, OUTLINE, 9), x=x, y=y, rotate=rotate)
    return rim + line(d, 9, colour) + group(path(tip, colour), x=x, y=y, rotate=rotate)


def burst(x, y, scale=1):
    d = spikes(8, 40, 22)
    return group(path(d, ("#ffe866", "#ff8a2a"), 4.5), circle(0, 0, 12, "#fffbe0"), x=x, y=y, scale=scale)


def abilities():
    """Each ability's colour and emblem."""

    def item(draw, x, y, scale):
        return group(draw(), x=x, y=y, scale=scale)

    swap = arrow("M-42 -32Q-8 -70 28 -46", 32, -42, 130)
    row = rect(-60, -21, 120, 42, 14, WHITE, 4)
    cross = "".join(group(arrow("M0 -20V-54", 0, -56, 0), rotate=angle) for angle in range(0, 360, 90))
    whirl = "".join(group(arrow("M-44 -38Q-14 -68 22 -55", 26, -53, 112), rotate=angle) for angle in (0, 120, 240))
    robot = (tube("M0 -40V-56", 4, WHITE, 4) + circle(0, -62, 8, "#ff5c7c", 4)
             + mirrored(path("M18 -36L50 -58L54 -14Z", "#c3cde0", 5)) + rect(-56, -38, 112, 90, 30, soft("#d5ddee"), 5)
             + rect(-42, -20, 84, 54, 18, "#34406a", 4) + mirrored(line("M12 4Q21 -12 30 4", 6, "#7df5e0"))
             + line("M-12 16Q-6 26 0 16Q6 26 12 16", 4, "#7df5e0"))
    return {
        "frank": ("#6cc04e", item(food.cheese, -36, 2, 0.62) + item(food.fish, 36, 0, 0.66) + swap
                  + group(swap, rotate=180)),
        "william": ("#6f7fd8", burst(-32, -28, 0.8) + burst(36, -30, 0.66) + burst(-34, 36, 0.62) + burst(26, 28)),
        "michael": ("#ff9a3c", whirl + item(food.raspberry, -17, -12, 0.44) + item(food.fish, 20, -8, 0.46)
                    + item(food.broccoli, 0, 22, 0.44)),
        "hoshi": ("#ff7fa8", "".join(group(row, *(item(draw, x, 0, 0.35) for x in (-36, 0, 36)), y=y)
                                     for draw, y in ((food.fish, -30), (food.cheese, 30)))
                  + arrow("M-66 24Q-82 4 -70 -14", -66, -20, 30, GOLD)
                  + arrow("M66 -24Q82 -4 70 14", 66, 20, 210, GOLD)),
        "emma": ("#35bfb0", item(props.bomb, -34, -30, 0.6) + item(props.yarn, 36, -30, 0.55)
                 + item(props.gift, 0, 24, 0.9)),
        "leo": ("#4aa3e8", group(cross, rotate=45) + burst(0, 0, 0.95)),
        "miley": ("#f0584a", group(robot, y=6)),
        "ivan": ("#9fd8f0", item(props.bomb, -36, -18, 0.66) + item(props.bomb, 38, -22, 0.66)
                 + item(props.bomb, 2, 26, 0.88)),
        "helga": ("#a673e0", cross + item(food.cheese, 0, -2, 0.66)),
    }


def badge(colour, emblem):
    disc = circle(0, 0, 83, "#000")
    return group(circle(0, 0, 95, ("#ffe58a", "#f5a623"), 6), circle(0, 0, 83, (lighter(colour), colour)),
                 clipped(disc, rays(0, 0, reach=100, count=10, opacity=0.2)), circle(0, 0, 83, "none", 4),
                 sheen("M-76 -46Q-62 -70 -40 -80", 4, 0.8), emblem, x=100, y=100)


def pictures():
    for name, cat in {**SUPER_CATS, "purrlark": COOK}.items():
        for suffix, mood in EXPRESSIONS.items():
            keys = (f"superCat_{name.capitalize()}",) if suffix == "" else ()
            yield Picture(f"supercats/super_cat_{name}{suffix}", 520, 560, portrait(name, cat, mood), keys=keys)
        small = group(head(cat), x=100, y=116, scale=0.58)
        yield Picture(f"supercats/super_cat_{name}_s", 200, 200, small, density=1.3,
                      keys=(f"superCat_{name.capitalize()}_s",))
    shadow = ellipse(256, 670, 150, 20, OUTLINE, opacity=0.18)
    whole = group(greeting("purrlark", COOK, "talk"), x=256, y=672, scale=1.28)
    yield Picture("supercats/figure_purrlark", 520, 700, shadow + whole, (0.5, 0.04))
    for name, (colour, emblem) in abilities().items():
        yield Picture(f"supercats/abil_{name}", 200, 200, badge(colour, emblem), density=1.3,
                      keys=(f"abil_{name.capitalize()}",))
    for city in CITIES:
        yield Picture(f"cards/card_{city}", 300, 400, card(city), density=1.5, keys=(f"card_{city}",))
    for name in GIVEN_CATS:
        sitter = group(portrait(name, SUPER_CATS[name]), x=9.6, y=28.8, scale=0.54)
        stars = "".join(star(x, 356, 19, outline=3.5) for x in (100, 150, 200))  # where the catalogue writes the name
        yield Picture(f"cards/cat_{name}", 300, 400, card(HOMES[name]) + sitter + stars, density=1.5)
    yield Picture("cards/random", 300, 400, face_down("#3f9be0", question_mark(150, 198, 1.05)))
