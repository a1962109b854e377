"""Special pieces and boosters."""

from parts.clip import effect, variants
from parts.instruments import bell, boom, bubble, harp, marimba, puff, run, scatter, sparkle, thump, whistle, whoosh
from parts.signal import mix, noise, tone


def extra_create(rng, notes):
    return whoosh(rng, 0.18, (900, 3600), 4) * 0.3 + run(bell, notes, 0.05, 0.5).at(0.03)


def extra_combo(rng):
    """Two powers wind round each other and ring out."""
    winding = tone(0.36, (262, 392, 784), (1, 0.4, 0.2)) + tone(0.36, (392, 523, 1047), (0.7, 0.2))
    chord = run(bell, "C5 G5 C6 E6", 0.012, 0.9) + thump(110, 0.3) * 0.6 + sparkle(rng, 7, 0.4) * 0.35
    return winding.fluttered((14, 34), 0.7).shaped(0, 0.5, 0.8, 1, 0).unit() * 0.7 + chord.at(0.32)


def bomb(rng, pitch):
    crumbs = scatter(rng, 8, 0.35, lambda: bubble(rng.uniform(500, 1300), 0.05))
    return boom(rng, 0.75, pitch) + crumbs.at(0.13) * 0.16


def use_bomb(rng, pitch):
    """The fuse fizzes and the cork flies; the blast itself is another effect."""
    fuse = noise(rng, 0.16).band((2600, 4200), 3).below(6000).fluttered(48, 0.7).shaped(0, 1, 0.8, 0).unit()
    cork = bubble(pitch, 0.2, 0.3) + puff(rng, 0.2, (1100, 300)) * 0.6
    return fuse * 0.35 + cork.at(0.12)


def _rocket(rng, pitch):
    zing = tone(0.42, (pitch * 3.2, pitch * 1.7, pitch * 1.1, pitch * 0.8), (1, 0.25), vibrato=(38, 0.03))
    return zing.struck(0.012) * 0.8 + whoosh(rng, 0.34, (3400, 1500, 600)) * 0.6


def use_exploder(rng, pitch):
    return _rocket(rng, pitch) + thump(160, 0.1) * 0.4


def two_lines_explode(rng):
    rockets = _rocket(rng, 392) + _rocket(rng, 587).at(0.13)
    return boom(rng, 0.45, 120) * 0.7 + rockets + sparkle(rng, 5, 0.3).at(0.25) * 0.25


def use_lark(rng):
    """A lark's song over a sweep of the harp."""
    chirps = ((1800, 2700, 2300), (2000, 3000, 2500), (2900, 2100), (2900, 2100), (2100, 2600, 3200))
    song = mix(whistle(0.075, chirp, (60, 0.03)).at(0.1 + index * 0.1) for index, chirp in enumerate(chirps))
    return run(harp, "C5 D5 E5 G5 A5 C6", 0.045, 0.6) + song * 0.3 + whoosh(rng, 0.6, (700, 2400)) * 0.2


def use_purrlark_bonus(rng):
    """The ball of yarn bounces in and unwinds."""
    bounces = mix(bubble(300 + 70 * index, 0.13, 1.6).at(time) for index, time in enumerate((0, 0.15, 0.26, 0.33)))
    return bounces * 0.8 + run(harp, "G5 A5 C6 D6 E6 G6", 0.035, 0.5).at(0.38) + sparkle(rng, 5, 0.3).at(0.55) * 0.3


def use_paw(rng):
    """Two soft pats."""
    return mix((thump(pitch, 0.13) + puff(rng, 0.07, 700) * 0.4).at(time) for time, pitch in ((0, 180), (0.13, 220)))


def use_paw_bonus(rng):
    """A swat, with the squeak of a rubber toy."""
    swat = thump(150, 0.2) + puff(rng, 0.08, 1100) * 0.6 + marimba("C5", 0.25) * 0.4
    return whoosh(rng, 0.15, (500, 2200)) * 0.5 + swat.at(0.12) + whistle(0.13, (1100, 1650, 1300)).at(0.17) * 0.3


def clips():
    yield from variants(extra_create, ("G5 C6 E6 G6", "A5 D6 E6 A6", "E5 A5 C6 E6"), room=40)
    yield from variants(bomb, (82, 92, 104), room=25)
    yield from variants(use_bomb, (480, 560))
    yield from variants(use_exploder, (440, 494, 554), room=20)
    yield from map(effect, (use_paw, use_paw_bonus))
    for recipe in (extra_combo, two_lines_explode, use_lark, use_purrlark_bonus):
        yield effect(recipe, room=40)
