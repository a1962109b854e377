"""Particles, bursts and the praise banners. White pictures are tinted by the effect that uses them."""

from parts import props
from parts.finish import (BLUE, GOLD, GREEN, ORANGE, PINK, PURPLE, WHITE, WOOD, around, centred, halo, oval, polar,
                          radial, slab, solid, spikes)
from parts.lettering import headline
from parts.picture import Picture
from parts.style import circle, cord, group, lighter, line, path, shine, sparkle, stretched

PALE = (WHITE, "#dedede")
RIM = "#a8a8a8"  # becomes a darker edge of the tint

# Letter colours, the colour of the burst behind, then the lines and their size in each language.
BANNERS = {
    "wonder_purr": (GOLD, PURPLE, {"en": (("Wonder-", "purr!"), 128), "ru": (("Замурча-", "тельно!"), 122)}),
    "meow_meow_meow": (PINK, BLUE, {"en": (("Meow-meow-", "meow!"), 98), "ru": (("Мяу-мяу-", "мяу!"), 118)}),
    "holy_meow": (BLUE, ORANGE, {"en": (("Holy", "meow!"), 132), "ru": (("Вот это", "мяу!"), 124)}),
    "meow_tastic": (GOLD, GREEN, {"en": (("Meow-", "tastic!"), 132), "ru": (("Мяу-", "гически!"), 122)}),
    "no_moves": (GOLD, BLUE, {"en": (("No moves!", "Shuffling"), 104), "ru": (("Нет ходов!", "Перемешаем"), 92)}),
}
PUFFS = ((0, 0, 30), (-24, 8, 22), (24, 10, 21), (-14, -20, 21), (16, -19, 22), (0, 23, 21))


def chip(d):
    return path(d, PALE, 6, ink=RIM)


def tintable():
    definition, wave = radial((0.55, WHITE, 0), (0.86, WHITE, 0.5), (0.93, WHITE, 1), (1, WHITE, 0))
    return {
        "spark": (64, halo(34, strength=0.7) + sparkle(0, 0, 52)),
        "star": (64, path(spikes(5, 54, 27, 0.2), WHITE)),
        "dot": (64, circle(0, 0, 48, WHITE)),
        "glow": (128, halo(54, core=0.1)),
        "ring": (256, definition + circle(0, 0, 54, wave)),
        "puff": (128, "".join(circle(x, y + 3, r + 2, "#dcdcdc") for x, y, r in PUFFS)
                 + "".join(circle(x - 1, y - 1, r - 1, WHITE) for x, y, r in PUFFS)),
        "crumb": (64, chip("M-34-14Q-26-38 2-36Q36-34 38-4Q40 26 10 35Q-42 40-34-14Z")),
        "shard": (64, chip("M-6-47L32-4L10 46L-30 14Z") + line("M-6-40L0 6L9 38", 3, RIM, opacity=0.5)),
        "drop": (64, chip("M0-46C14-20 30-4 30 15A30 30 0 0 1-30 15C-30-4-14-20 0-46Z")),
        "leaf": (64, chip("M-38 38C-48-14-10-42 40-40C44 8 16 46-38 38Z") + line("M-36 36L16-16", 5, RIM)),
        "confetti": (64, path("M-20-42Q0-34 22-42Q10 0 22 42Q0 34-20 42Q-32 0-20-42Z", PALE)),
        "heart": (64, path(props.HEART, WHITE)),
        "flash": (256, halo(44, core=0.2) + path(spikes(8, 40, 9), WHITE) + sparkle(0, 0, 54)),
        "swirl": (128, around(3, path("M0 0C-4-26 26-42 48-16C30-30 8-22 0 0Z", WHITE)) + halo(24)),
        "bubble": (64, circle(0, 0, 46, WHITE, 6, ink=WHITE, fill_opacity=0.2) + shine("M-30-6Q-27-26-8-30", 8)),
    }


def explosion():
    smoke = "".join(solid(oval(*polar(30, turn), 15 + turn % 4), ("#ffb04a", "#f0562a"), 1.8, depth=3)
                    for turn in range(10, 360, 45))
    return (path(spikes(11, 53, 30), GOLD, 1.8) + smoke + path(spikes(9, 39, 24, 0.12), ("#fff08a", "#ffc32e"))
            + path(spikes(7, 23, 13, 0.12), WHITE))


def coloured():
    return {
        "splinter": (64, solid("M-12-46L2-34L12-44L15 34L4 28L-4 46L-14 30Z", WOOD, 6, line("M0-20V16", 3, "#8f4e22"))),
        "cardboard": (64, solid("M-38-26L6-38L14-24L38-20L30 30L6 24L-6 38L-32 26Z", ("#fbe0b2", "#dba463"), 6)),
        "chain_link": (64, cord(slab(-36, -20, 72, 40, 20), 11, "#dbe2ee", 5.5)),
        "ice_shard": (64, path("M-6-47L32-4L10 46L-30 14Z", ("#f2fdff", "#7fcdf5"), 5, ink="#3f8cc8")
                      + shine("M-6-28L-18 10", 6)),
        "kibble": (64, solid(spikes(3, 58, 26, 0.42), ("#e79a4e", "#a95a24"), 6)),
        "bean": (64, solid(oval(0, 0, 30, 42), ("#a9683a", "#6b3a20"), 6, line("M2-40C-14-10 14 10-2 40", 6))),
        "explosion": (384, explosion()),
        "paw": (200, props.paw()),
        "zip": (128, halo(54, "#fff3a0", 0.3) + solid(props.BOLT, GOLD, 4, depth=3)),
    }


def claw():
    def scratch(y, inset):
        d = f"M{inset} {y + 8}Q330 {y - 34} {512 - inset} {y + 2}Q330 {y + 14} {inset} {y + 8}Z"
        return path(d, "none", 14, ink="#ff7fa6", opacity=0.45) + path(d, WHITE, 3, ink="#ff7fa6")

    return scratch(40, 46) + scratch(84, 10) + scratch(128, 46)


def beam():
    return (stretched(2.66, 1, halo(48, core=0.35, strength=0.75))
            + path("M-128 0Q0-34 128 0Q0 34-128 0Z", WHITE))


def banner(letters, burst, lines, size):
    blast = stretched(2.75, 1.04, path(spikes(14, 166, 128, 0.15), (lighter(burst[0], 0.1), burst[1]), 3, ink=WHITE),
                      around(14, path("M0 0L-12-130H12Z", WHITE, opacity=0.16)))
    trimmings = (
        group(props.star(), x=-405, y=-105, rotate=-16, scale=0.7)
        + group(props.star(), x=400, y=112, rotate=14, scale=0.6)
        + sparkle(412, -112, 28, WHITE, 4) + sparkle(-392, 122, 21, WHITE, 4)
    )
    words = headline(lines[0], 0, -24, size, letters) + headline(lines[1], 0, size * 1.02 - 24, size, letters)
    return group(blast, trimmings, group(words, rotate=-4, scale=0.95, y=-4), x=480, y=180)


def pictures():
    for name, (size, drawing) in {**tintable(), **coloured()}.items():
        yield centred(f"fx/{name}", size, drawing, density=1.5)
    yield Picture("fx/streak", 128, 32, path("M0 16L110 5A11 11 0 1 1 110 27Z", WHITE, opacity=0.45)
                  + path("M36 16L111 9A7 7 0 1 1 111 23Z", WHITE))
    yield Picture("fx/beam", 256, 96, group(beam(), x=128, y=48), density=2)
    yield Picture("fx/claw", 512, 160, claw())
    for name, (letters, burst, wordings) in BANNERS.items():
        for language, (lines, size) in wordings.items():
            yield Picture(f"fx/banner_{name}_{language}", 960, 360, banner(letters, burst, lines, size))
