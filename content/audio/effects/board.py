"""Moves, matches and the machinery of the board. These are heard most, so they are the shortest and roundest."""

from parts.clip import effect, variants
from parts.instruments import bell, bubble, marimba, puff, ringing, run, scatter, thump, whistle, whoosh, wood
from parts.signal import hertz, mix, noise, tone


def swipe(rng, pitch):
    glide = tone(0.13, (pitch, pitch * 1.6)).shaped(0, 1, 0.4, 0)
    return whoosh(rng, 0.16, (pitch * 1.5, pitch * 4.5), 2.5) + glide * 0.35


def fall(rng, notes):
    """Three morsels plop away."""
    plops = (bubble(hertz(note) * 0.8, 0.11, 2.2) + marimba(note, 0.16) * 0.45 for note in notes.split())
    return mix(plop.at(index * rng.uniform(0.04, 0.05)) * 0.85**index for index, plop in enumerate(plops))


def not_allow(_):
    """Uh-uh."""

    def grunt(pitch, seconds):
        return tone(seconds, (pitch, pitch * 0.93), (1, 0.5, 0.45, 0.15, 0.1)).shaped(0, 1, 0.9, 0.7, 0.3, 0)

    return grunt(hertz("E4"), 0.09) + grunt(hertz("C4"), 0.15).at(0.13)


def click(_, note):
    return wood(note, 0.08) + bubble(hertz(note), 0.05, 1.2) * 0.5


def combo(_):
    return run(marimba, "C5 E5 G5 C6", 0.06, 0.4)


def combination_sequence(_):
    """Played a semitone higher at each step of a cascade, so every overtone is a true harmonic."""
    return ringing("C5", 0.7, ((1, 1, 1), (2, 0.35, 0.7), (3, 0.12, 0.45), (4, 0.1, 0.25)), attack=0.004)


def platform_move(rng):
    """A wooden ratchet over rollers, and the stop at its end."""
    ratchet = mix(wood(620 if tooth % 2 else 520, 0.05).at(tooth * 0.055) for tooth in range(7))
    rollers = noise(rng, 0.42).band((220, 340, 240), 3).below(900).shaped(0, 1, 1, 0).unit()
    return ratchet * 0.6 + rollers * 0.45 + thump(150, 0.14).at(0.4) * 0.7


def portal_move(rng, pitch):
    warp = tone(0.36, (pitch * 1.5, pitch * 0.7, pitch, pitch * 2.4), (1, 0.2), vibrato=(24, 0.07))
    return warp.shaped(0, 1, 0.6, 0.9, 0.4, 0) + whoosh(rng, 0.36, (2400, 700, 3000), 5) * 0.35


def table_shuffle(rng):
    """Everything is swept up, rattled and put down again."""
    rattle = scatter(rng, 20, 0.65, lambda: wood(rng.uniform(500, 1300), 0.06))
    swirl = whoosh(rng, 0.85, (500, 1800, 700, 2200, 600), 3)
    return rattle * 0.8 + swirl * 0.6 + run(marimba, "G4 C5", 0.08, 0.3).at(0.74) * 0.7


def two_lines_swipe(rng):
    """Two drawers slide past each other."""
    slides = whistle(0.36, (392, 587, 659)) + whistle(0.36, (1047, 880, 784)) * 0.6
    return slides * 0.4 + whoosh(rng, 0.38, (600, 1500, 700)) * 0.7 + wood("G4").at(0.35)


def timer_start(_):
    ticks = mix(wood(note, 0.07).at(index * 0.15) for index, note in enumerate(("E6", "A5", "E6", "A5")))
    return ticks + bell("A5", 0.7).fluttered(22, 0.6).at(0.6)


def timer_increment(rng):
    """The clock is wound."""
    winding = mix(puff(rng, 0.02, 1800 + 300 * notch, 5).at(notch * 0.03) for notch in range(4))
    return winding * 0.7 + run(bell, "D6 A6", 0.07, 0.35).at(0.11)


def clips():
    yield from variants(swipe, (360, 410, 460))
    yield from variants(fall, ("C5 E5 G5", "D5 G5 A5", "A4 C5 E5", "G4 D5 G5", "E5 D5 A5"))
    yield from variants(click, ("G5", "A5", "C6"))
    yield from variants(portal_move, (520, 600), room=35)
    yield from map(effect, (not_allow, platform_move, two_lines_swipe))
    for recipe in (combo, combination_sequence, table_shuffle, timer_start, timer_increment):
        yield effect(recipe, room=25)
