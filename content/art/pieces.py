"""The pieces: every food with every special, also under ice and in a bubble; the blockers in all their states, and
what covers them."""

from parts import food, props
from parts.finish import GOLD, RED, WHITE, around, centred, halo, oval, radial, slab, solid, text
from parts.picture import Picture
from parts.specials import arrowheads, in_bomb, with_rays
from parts.style import OUTLINE, circle, cord, darker, group, lighter, line, mirrored, path, rect, shine, sparkle

JUICE = {
    "broccoli": "#5fbf3f", "cheese": "#ffc928", "fish": "#3fa9f5", "raspberry": "#ec4aa0", "meat": "#e8602f",
    "milk": "#5fd6c8", "yogurt": "#ff8fb0", "mushroom": "#9a62e8", "purrlark": "#ff5f6d", "light_box": "#dba463",
    "box": "#b86c30", "fodder": "#c9793a", "coffee": "#8a5433", "cake": "#ff9fb8", "waffle": "#eeb058",
    "honey": "#ffb81f",
}

# The rays of each line special: (degrees clockwise from up, three cells wide). Each also fires the opposite way.
RAYS = {
    "vertical": ((0, False),),
    "horizontal": ((90, False),),
    "both": ((0, False), (90, False)),
    "super": ((45, False), (135, False), (0, False), (90, False)),
    "vertical_wide": ((0, True),),
    "horizontal_wide": ((90, True),),
    "both_wide": ((0, True), (90, True)),
    "both_wide_v": ((90, False), (0, True)),
    "both_wide_h": ((0, False), (90, True)),
    "angled": ((45, False), (135, False)),
}


def piece(name, *children):
    return centred(f"pieces/{name}", 112, *children, span=104, density=1.75)


def ice(*inside):
    block = slab(-48, -48, 96, 96, 15)
    return (
        path(block, ("#c9f3ff", "#62bdf0"), opacity=0.92 if inside else 0.4) + group(*inside, scale=0.82)
        + path(block, ("#eaffff", "#8fd8f0"), opacity=0.18)
        + path("M-46 8L8-46H26L-46 26ZM46 10L10 46H20L46 20Z", WHITE, opacity=0.24)
        + rect(-43, -43, 86, 86, 11, "none", 4, ink=WHITE, opacity=0.75)
        + path("M-46-30Q-48-48-30-47H30Q48-48 46-30Q40-24 36-35Q30-38 27-28Q22-20 19-35Q0-41-16-35Q-21-22-26-34"
               "Q-38-38-46-30Z", WHITE, opacity=0.92)
        + line("M-44 28l11-2 6 8 9 1M-27 34l-2 10", 2, WHITE) + path(block, outline=3.5, ink="#2f78b8")
        + sparkle(33, 31, 8)
    )


def bubble(*inside):
    definition, film = radial((0.6, "#c9f0ff", 0.1), (0.86, "#8fd0ff", 0.5), (1, "#c79bff", 0.9))
    return (
        circle(0, 0, 49, "#d5f1ff", opacity=0.7 if inside else 0.15) + group(*inside, scale=0.74)
        + definition + circle(0, 0, 49, film, 3, ink="#4f8fd8")
        + line("M-39-14A41 41 0 0 1-16-38", 6, WHITE) + circle(-5, -41, 3, WHITE)
        + line("M40 14A42 42 0 0 1 18 38", 4, "#ffd6f4")
    )


def chain():
    """One stout chain that sags to a padlock, low enough for the food behind it to show."""
    links = (cord(slab(12, -6.5, 20, 13, 6.5), 4, "#dbe2ee", 2.6) + cord(slab(36, -6.5, 16, 13, 6.5), 4, "#dbe2ee", 2.6)
             + cord("M28 0H40M4 0H16", 4.5, "#9ba7bf", 2.6))
    return mirrored(group(links, rotate=-28, y=27)) + group(props.lock(), y=27, scale=0.44)


def purrlark():
    return (halo(52, "#fff3a0", 0.8) + group(props.yarn(tail=False), scale=1.06) + sparkle(35, -34, 13, WHITE, 2.2)
            + sparkle(-37, 34, 9, WHITE, 2.2))


def puddle(colours):
    return solid(slab(-49, -49, 98, 98, 20), colours, 2.5, depth=3) + shine("M-39-24Q-39-38-25-39", 4)


def drop(colour):
    return (path("M0-44C14-20 31-4 31 14A31 31 0 0 1-31 14C-31-4-14-20 0-44Z", (lighter(colour), colour), 6,
                 ink=darker(colour, 0.5)) + shine("M-16 16q-1-10 5-18", 8))


def pictures():
    foods = {name: draw() for name, draw in food.FOODS.items()}
    for name, drawing in foods.items():
        specials = {special: with_rays(drawing, rays) for special, rays in RAYS.items()}
        specials["bomb"] = in_bomb(drawing, JUICE[name])
        specials["super_bomb"] = in_bomb(drawing, JUICE[name], is_super=True)
        for special, look in specials.items():
            yield piece(f"{name}_{special}", look)
            yield piece(f"{name}_{special}_ice", ice(look))
            yield piece(f"{name}_{special}_bubble", bubble(look))

    kinds = foods | {"purrlark": purrlark(), "light_box": food.light_box(), "box": food.crate(),
                     "fodder": food.fodder(), "coffee": food.coffee(), "cake": food.cake(), "waffle": food.waffle(),
                     "honey": food.honey()}
    for name, drawing in kinds.items():
        yield piece(name, drawing)
        yield piece(f"{name}_ice", ice(drawing))
        yield piece(f"{name}_bubble", bubble(drawing))
        yield centred(f"pieces/{name}_drop", 48, drop(JUICE[name]))

    # A box's variation is its lives left and a sack's the feeds it still needs; 0 is a fresh one of either.
    for variation, (lives, fill) in enumerate(((2, 0), (1, 2), (2, 1), (3, 0))):
        yield piece(f"box_{variation}", food.crate(lives))
        yield piece(f"fodder_{variation}", food.fodder(fill))
    for stage in range(1, 5):
        yield piece(f"cake_{stage}", food.cake(stage))
    for count in range(2, 10):
        yield piece(f"count{count}", circle(31, 31, 18, RED, 3.5), text(count, 31, 40, 24))

    yield piece("ice", ice())
    yield piece("bubble", bubble())
    yield piece("chain", chain())
    for special, rays in RAYS.items():
        yield piece(f"arrows_{special}", arrowheads(rays))
    yield piece("sub_yogurt", puddle(("#ffe1ec", "#ffb3cd")))
    yield piece("sub_honey", puddle(food.HONEY))
    yield piece("sub_waffle", food.waffle(49.5, 2.5))
    yield centred("pieces/clew", 96, props.yarn(tail=False), span=90, density=2)
    loops = around(3, cord("M0 0C-34-44 34-44 0 0", 9, props.RAINBOW[0], 4))
    yield centred("pieces/knot", 64, loops, solid(oval(0, 0, 14), GOLD, 4, depth=2), span=88, density=2)
    twist = "".join(line(f"M4 {y + 5}L12 {y - 1}", 2, "#ffc2c8") for y in range(-8, 40, 8))
    yield Picture("pieces/rope", 16, 32, rect(1, 0, 14, 32, 0, OUTLINE) + rect(3.5, 0, 9, 32, 0, "#ff5f6d") + twist,
                  density=2)
