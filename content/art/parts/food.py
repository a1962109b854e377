"""Everything that can stand on the board, each about 96 units across and centred on the origin."""

from parts.finish import BLUE, CREAM, GOLD, PINK, PURPLE, RED, SNOW, STEEL, TEAL, WHITE, WOOD, around, oval, slab, solid
from parts.props import paw_print
from parts.style import OUTLINE, circle, cord, ellipse, group, line, mirrored, path, rect, shine

LEAF = ("#8fdc4a", "#2f9a3a")
HONEY = ("#ffd84a", "#f59a10")


def broccoli():
    crown = ("M-28 14C-48 12-50-14-33-19C-35-38-14-46-3-37C8-48 33-41 32-21C51-17 49 12 29 14C24 22 11 22 6 15"
             "C-2 24-21 24-28 14Z")
    florets = "".join(circle(x, y, r, "#b4f06a", opacity=0.4) for x, y, r in ((-15, -22, 13), (15, -24, 12),
                                                                             (-30, -5, 9), (31, -6, 9), (0, -2, 10)))
    return (
        solid("M-16 8C-10 24-12 33-15 41Q0 47 15 41C12 33 10 24 16 8Z", ("#dcf5a0", "#a9d662"), depth=3)
        + line("M0 20v11", 3, "#7fb040")
        + solid(crown, LEAF, 4.5, florets, line("M-24-9q7 8 15 2M8-14q8 7 16 0M-5 6q6 5 12 0", 3.5, "#1f7a30"))
        + shine("M-25-22q2-11 13-10")
    )


def cheese():
    holes = "".join(circle(x, y, r, "#dd800a") + circle(x + 1, y + 1.6, r - 2, "#f2a31c")
                    for x, y, r in ((-23, 16, 8.5), (4, 23, 5.5), (24, 8, 7.5), (-3, 5, 3.5), (41, 26, 7)))
    return (
        solid("M-43-2L43-8V27Q43 32 38 33L-37 39Q-43 39-43 33Z", ("#ffd83d", "#f9ab16"), 4.5, holes, depth=4)
        + path("M-43-2L12-36Q37-28 43-8Z", ("#fff7bd", "#ffe873"), 4.5)
        + ellipse(14, -19, 9, 4, "#f7c52e") + ellipse(-9, -12, 4.5, 2.2, "#f7c52e")
    )


def fish():
    fin = ("#3fa4f5", "#1f72d6")
    markings = ellipse(-8, 25, 36, 14, "#d6f4ff", opacity=0.75) + line("M-13-12q7 12 0 24M13-7q4 6 0 12", 3, "#1560b8")
    return group(
        solid("M-14-22Q-2-43 18-33L16-14Z", fin, depth=2),
        solid("M20 0Q32-20 45-22Q38 0 45 22Q32 20 20 0Z", fin, depth=2),
        solid("M-45 2C-34-37 16-35 29 0C16 35-32 37-45 2Z", BLUE, 4.5, markings),
        path("M-5 4Q9 2 9 13Q0 16-5 4Z", fin, 2.5),
        circle(-26, -4, 7.5, WHITE, 3), circle(-27, -4, 3.6, OUTLINE), line("M-41 8q5 4 9 2", 2.6),
        shine("M-13-19q10-3 19 1", 4),
        rotate=-18, x=-2, y=2, scale=0.98,
    )


def raspberry():
    beads = ((0, 31), (-13, 18), (13, 18), (-24, 1), (24, 1), (-22, -16), (22, -16), (0, 3), (0, -15))
    return (
        "".join(circle(x, y, 16.5, OUTLINE) for x, y in beads)
        + "".join(circle(x, y, 12.5, ("#ff7ac0", "#c81d86"), 1.5, ink="#9c1266")
                  + ellipse(x - 4, y - 4, 3.6, 2.8, WHITE, opacity=0.75) for x, y in beads)
        + solid("M0-21Q-14-19-26-27Q-18-34-11-34L-13-44Q-4-43 0-37Q4-43 13-44L11-34Q18-34 26-27Q14-19 0-21Z", LEAF, 4,
                depth=2)
    )


def meat():
    return group(
        solid("M-6 14V32C-20 32-17 52-5 48Q0 45 5 48C17 52 20 32 6 32V14Z", CREAM, depth=2),
        solid("M0-48C39-48 40-6 12 20Q7 26 0 22Q-7 26-12 20C-40-6-39-48 0-48Z", ("#ff8f4c", "#cf3c1c"), 4.5,
              line("M2-26l13-4M1-14l14-4M0-2l10-3", 3.5, "#9c2412")),
        shine("M-19-16q-2-17 10-22"),
        rotate=42, x=1, y=-1,
    )


def milk():
    label = path("M-32 4Q-15-3 0 4T32 4V29H-32Z", TEAL, 3) + path("M0 9q11 12 0 15q-11-3 0-15", WHITE)
    bottle = "M-14-32V-25C-14-17-29-14-29 1V34Q-29 44-19 44H19Q29 44 29 34V1C29-14 14-17 14-25V-32Z"
    return (solid(bottle, SNOW, 4.5, label, depth=4) + solid(slab(-18, -45, 36, 14, 5), TEAL, depth=2)
            + shine("M-21 9v13", 3.5))


def yogurt():
    berry = path("M0 28C-14 18-11 7 0 9C11 7 14 18 0 28Z", RED, 2.5) + line("M-4 6L0 9L4 6", 3, LEAF[1])
    return (
        group(solid(slab(-4.5, -30, 9, 40, 4.5), STEEL, 3.5, depth=1), x=23, y=-20, rotate=28)
        + solid("M-30-10C-36-24-20-28-15-29C-15-38-4-38-4-45C10-42 15-35 13-29C26-29 34-20 30-10Z",
                ("#ffffff", "#ffdbe6"), 4.5, line("M-15-29Q-4-24 7-27", 3, "#f5a9c0"), depth=3)
        + solid("M-34-6H34L27 37Q26 44 18 44H-18Q-26 44-27 37Z", PINK, 4.5, ellipse(0, 18, 19, 16, "#fffaf0"), berry)
        + solid(slab(-40, -13, 80, 12, 6), ("#ff9dbb", "#f0628f"), depth=1)
    )


def mushroom():
    spots = "".join(ellipse(x, y, r, r * 0.88, "#fff3e0") for x, y, r in ((-23, -7, 8.5), (5, -24, 8), (25, -3, 6.5),
                                                                         (1, 1, 4), (36, -22, 6)))
    return (
        solid("M-14 5Q-14 22-20 34Q-19 44 0 44T20 34Q14 22 14 5Z", CREAM, 4.5, ellipse(0, 14, 20, 8, "#e3bd8c"),
              depth=3)
        + solid("M-44 3C-44-55 44-55 44 3Q44 15 0 15T-44 3Z", PURPLE, 4.5, spots)
        + shine("M-29-21Q-23-30-13-32", 4)
    )


FOODS = {food.__name__: food for food in (broccoli, cheese, fish, raspberry, meat, milk, yogurt, mushroom)}


def light_box():
    tape = rect(-9, -46, 18, 46, 0, "#fff0cf") + path("M-9-1l4.5 5 4.5-5 4.5 5 4.5-5Z", "#fff0cf")
    return solid(
        slab(-45, -44, 90, 88, 8), ("#f3cd94", "#dba463"), 4.5,
        rect(-46, -46, 92, 27, 0, "#fbe0b2"), tape, line("M-45-19H45", 3), line("M0-44V-19", 2, "#c7955a"),
        group(paw_print("#b57a3e"), x=-21, y=21, scale=0.33), line("M19 31V15m-5 5 5-6 5 6M32 31V15m-5 5 5-6 5 6", 2.8,
                                                                   "#b57a3e"),
    )


def crate(lives=2):
    """Splintered on its last life, iron-bound with more than two."""
    planks = rect(-32, -32, 64, 64, 2, ("#9a5222", "#b96e32"), 3) + line("M-11-31V31M11-31V31", 2.2, "#74391a")
    body = solid(slab(-46, -46, 92, 92, 9), WOOD, 4.5, planks, depth=3)
    nails = around(4, circle(38, 38, 2.8, "#74391a"))
    if lives == 1:
        return (
            body + path("M-4-20L6-10L22-15L15 0L25 14L8 12L-1 25L-7 9L-23 6L-12-5Z", "#3c2019")
            + path("M-32 20L-16 4L-15 12L-7 10L-8 20L-20 32H-32Z", WOOD, 3)
            + path("M32-20L22-10L20-17L12-15L13-25L20-32H32Z", WOOD, 3)
            + line("M-16-46l5 7-5 7M46 10l-8 3-5-4M8 46l-3-7 4-6", 3) + nails
        )
    brace = path("M-32 20L20-32H32V-20L-20 32H-32Z", WOOD, 3)
    if lives == 2:
        return body + group(brace, flip=True) + brace + circle(0, 0, 3, "#74391a") + nails
    irons = around(4, path("M46 18V37Q46 46 37 46H18V31H31V18Z", STEEL, 3.5))
    return body + group(brace, flip=True) + brace + irons + circle(0, 0, 9, STEEL, 3) + nails


def fodder(fill=2):
    """A sack of cat biscuits; `fill` is 0 to 2, and lights as many pips."""
    heaps = ((), ((-14, -30), (14, -30), (0, -32)),
             ((-8, -40), (9, -41), (-24, -31), (24, -31), (-8, -30), (8, -30)))
    biscuits = "".join(circle(x, y, 8.5, ("#e79a4e", "#a95a24"), 3) + circle(x - 2, y - 3, 2, "#ffdba8")
                       for x, y in heaps[fill])
    belly = 35 + 5 * fill
    sack = f"M-29-20C{-belly} 0 {-belly - 3} 24-37 44Q0 48 37 44C{belly + 3} 24 {belly} 0 29-20Z"
    pips = "".join(circle(x, 32, 5.5, GOLD if i < fill else "#7d1f2c", 2.5) for i, x in enumerate((-15, 0, 15)))
    label = ellipse(0, 6, 21, 16, CREAM, 3) + group(paw_print("#c9502e"), y=5.5, scale=0.29)
    return (ellipse(0, -27, 30, 8, "#5a2420", 4) + biscuits + solid(sack, ("#ff7b5e", "#d43a3e"), 4.5, label) + pips
            + solid("M-35-27Q0-19 35-27L33-14Q0-8-33-14Z", CREAM, 4, depth=1))


def coffee():
    dial = circle(-4, 14, 13, CREAM, 3) + line("M-4 6v8l6 3", 3)
    return (
        solid(oval(0, 35, 44, 10), SNOW, 4, depth=2)
        + cord("M26-4C50-10 48 24 20 22", 6, "#ff9a52", 4)
        + solid("M-37-13H29C31 18 18 36-4 36S-39 18-37-13Z", ("#ffab5c", "#e8642c"), 4.5, dial)
        + ellipse(-4, -13, 33, 10, "#fff3e0", 4) + ellipse(-4, -12, 26, 6, ("#5e3420", "#96592f"))
        + cord("M-15-27q-6-6 0-10t0-8M6-27q-6-6 0-10t0-8", 4, WHITE, 2) + shine("M-29 3q1 9 5 15", 3.5)
    )


def cake(stage=4):
    """One more tier at each stage, and a candle at the last."""

    def tier(half, top, height, colours):
        step = half / 2
        icing = f"M{-half} {top - 3}v9" + f"q{step / 2} 11 {step} 0" * 4 + "v-9Z"
        return solid(slab(-half, top, 2 * half, height, 7), colours, 4, path(icing, "#fffaf0"), depth=3)

    chocolate, sponge = ("#b9733f", "#7c4526"), ("#ffd98a", "#f0a845")
    tiers = (
        ((27, 4, 33, chocolate),),
        ((34, 10, 27, chocolate), (23, -14, 24, PINK)),
        ((38, 14, 23, chocolate), (28, -7, 21, PINK), (18, -26, 19, sponge)),
        ((42, 17, 20, chocolate), (34, 0, 17, PINK), (26, -15, 15, sponge), (17, -28, 13, TEAL)),
    )[stage - 1]
    top = tiers[-1][1]
    topping = circle(0, top - 7, 8, RED, 3.5) + circle(-2.5, top - 9.5, 2.2, WHITE)
    if stage == 4:
        topping = (mirrored(circle(11, top - 3, 4.5, RED, 2.5)) + rect(-3, top - 10, 6, 10, 1, WHITE, 2.5)
                   + path(f"M0 {top - 22}q9 11 0 12q-9-1 0-12Z", GOLD, 2.5))
    return solid(oval(0, 38, tiers[0][0] + 6, 8), SNOW, 4, depth=1) + "".join(tier(*t) for t in tiers) + topping


def waffle(half=42, outline=4.5):
    pitch = (2 * half - 10) / 4
    corners = [5 - half + pitch * i + 2.5 for i in range(4)]
    pits = "".join(rect(x, y, pitch - 5, pitch - 5, 3, ("#b96c22", "#e2a24a")) for x in corners for y in corners)
    return solid(slab(-half, -half, 2 * half, 2 * half, 12), ("#fbd384", "#eeb058"), outline, pits, depth=2)


def honey():
    drip = path("M-34-28H34V-14Q24-16 22-6T10-10T-4-12Q-8 0-14-3T-20-14H-34Z", "#fff08a")
    comb = group(path("M0-14L12-7V7L0 14L-12 7V-7Z", CREAM, 3), path("M0-8q8 10 0 14q-8-4 0-14", HONEY[1]), y=17)
    return (solid("M-25-27C-50-6-46 44-18 44H18C46 44 50-6 25-27Z", HONEY, 4.5, drip, comb)
            + solid(slab(-31, -41, 62, 16, 7), WOOD, depth=2) + shine("M-31 4q-2 10 1 19", 4))
