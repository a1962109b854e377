"""Buttons, panels, goldfish and rewards."""

from parts.clip import effect, variants
from parts.instruments import bell, bubble, harp, horn, marimba, metal, puff, run, scatter, sparkle, thump, whistle
from parts.instruments import whoosh, wood
from parts.signal import hertz, tone


def button_click(_, pitch):
    return bubble(pitch, 0.08, 1.7) + wood(pitch * 1.5, 0.04) * 0.4 + thump(pitch / 2, 0.05) * 0.3


def panel_appear(rng):
    """It is heard as a panel leaves, too, so it neither rises nor falls."""
    return whoosh(rng, 0.26, (450, 1300, 600), 1.6) + tone(0.22, (330, 440, 392)).shaped(0, 0.4, 1, 0.3, 0) * 0.3


def open_level(rng):
    return run(marimba, "C5 G4 C5 E5", 0.075, 0.25) + (bell("G5") + whoosh(rng, 0.4, (800, 3000)) * 0.25).at(0.3)


def goldfish_increment(_, note):
    """Half a drop of water, half a coin."""
    return bubble(hertz(note) / 2, 0.05, 2) * 0.7 + bell(note, 0.24).at(0.025)


def item_buy(rng):
    """The till."""
    coins = scatter(rng, 6, 0.22, lambda: metal(rng.uniform(2200, 3200), 0.08))
    drawer = wood(420, 0.08) + puff(rng, 0.07, 1800, 2) * 0.6
    return drawer * 0.7 + run(bell, "C6 G6", 0.015, 0.75).at(0.09) + coins.at(0.12) * 0.3


def reward_take(rng):
    return run(harp, "C5 E5 G5 C6 E6", 0.055, 0.7) + sparkle(rng, 10, 0.55).at(0.22) * 0.5


def fridge_open(rng):
    """The seal lets go, bottles clink, and the cold shines out."""
    seal = thump(120, 0.15) + puff(rng, 0.1, (400, 1200), 2) * 0.6
    bottles = scatter(rng, 4, 0.25, lambda: metal(rng.uniform(1500, 2100), 0.14))
    cold = whoosh(rng, 0.9, (1200, 3500), 1.2) * 0.15 + run(bell, "A5 D6 E6 A6", 0.1, 0.9) * 0.7
    return seal * 0.8 + bottles.at(0.12) * 0.35 + cold.at(0.25)


def daily_task_complete(rng):
    """The stamp comes down on the list."""
    stamp = thump(170, 0.12) + puff(rng, 0.05, 1400) * 0.5
    return stamp * 0.7 + run(marimba, "E5 G5 A5", 0.09, 0.3).at(0.12) + run(bell, "E5 G5 C6", 0, 0.9).at(0.42)


def new_achievement(rng):
    fanfare = run(horn, "C5 C5 D5", 0.1, 0.1) * 0.7 + run(horn, "G4 C5 E5", 0, 0.6).at(0.32)
    return fanfare + sparkle(rng, 8, 0.6).at(0.35) * 0.35


def victory(rng):
    climb = run(horn, "C4 E4 G4 C5", 0.11, 0.14) * 0.7
    cheer = run(horn, "C5 E5 G5", 0, 0.85) + thump(100, 0.3) * 0.4 + sparkle(rng, 10, 0.8) * 0.35
    return climb + cheer.at(0.46)


def defeat(_):
    return run(horn, "G4 F#4 F4", 0.27, 0.26) + whistle(0.7, (330, 330, 320, 280), (6, 0.025)).at(0.82) * 0.6


def clips():
    yield from variants(button_click, (480, 520))
    yield from variants(goldfish_increment, ("E6", "G6", "A6", "D6"), room=15)
    yield effect(panel_appear)
    jingles = (open_level, item_buy, reward_take, fridge_open, daily_task_complete, new_achievement, victory, defeat)
    for recipe in jingles:
        yield effect(recipe, room=35)
