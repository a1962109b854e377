"""The toy box that the effects are played on. Each sound peaks at about 1.

Tuned effects keep to C, D, E, G and A, which belong to the key of every piece of music.
"""

from parts.signal import hertz, mix, noise, tone

HIGHEST_OVERTONE = 11000
SPARKLE_NOTES = ("C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7")


def ringing(note, seconds, modes, attack=0.002):
    """Something struck. Each mode is a ratio to the note, a strength, and the share of the time for which it rings."""
    pitch = hertz(note)
    return mix(
        tone(seconds * share, pitch * ratio).struck(attack) * strength
        for ratio, strength, share in modes
        if pitch * ratio < HIGHEST_OVERTONE
    ).unit()


def marimba(note, seconds=0.35):
    return ringing(note, seconds, ((1, 1, 1), (4, 0.3, 0.3), (9.9, 0.07, 0.1)))


def bell(note, seconds=0.7):
    return ringing(note, seconds, ((1, 1, 1), (2, 0.22, 0.6), (2.76, 0.14, 0.35), (5.4, 0.06, 0.15)))


def harp(note, seconds=0.6):
    return ringing(note, seconds, [(n, n**-1.6, n**-0.6) for n in range(1, 6)], attack=0.004)


def wood(note, seconds=0.09):
    return ringing(note, seconds, ((1, 1, 1), (1.59, 0.5, 0.7), (2.65, 0.35, 0.45), (4.2, 0.15, 0.25)), attack=0.001)


def metal(note, seconds=0.2):
    return ringing(note, seconds, ((1, 1, 1), (1.47, 0.7, 0.8), (2.09, 0.5, 0.6), (2.56, 0.3, 0.5)), attack=0.001)


def horn(note, seconds):
    """A toy trumpet, which scoops up to its note and brightens as it gets there."""
    pitch = hertz(note)
    reed = tone(seconds, (pitch * 0.97, *[pitch] * 9), [1 / n for n in range(1, 8)], vibrato=(5.5, 0.004))
    return reed.below((pitch, pitch * 4, pitch * 3, pitch * 2)).shaped(0, 1, 0.9, 0.8, 0.8, 0.7, 0.5, 0).unit()


def whistle(seconds, pitch, vibrato=(7, 0.012)):
    return tone(seconds, pitch, (1, 0.12, 0.05), vibrato).shaped(0, 0.9, 1, 1, 0.9, 0.6, 0)


def bubble(pitch, seconds=0.08, rise=1.9):
    return tone(seconds, (pitch, pitch * rise), (1, 0.1)).struck(0.003)


def thump(pitch, seconds=0.2):
    """Its overtones carry it on small speakers."""
    return tone(seconds, (pitch * 2, pitch, *[pitch * 0.8] * 3), (1, 0.45, 0.2)).struck(0.003).unit()


def puff(rng, seconds, centre, sharpness=1.0):
    return noise(rng, seconds).band(centre, sharpness).below(7000).struck().unit()


def whoosh(rng, seconds, centre, sharpness=2.0):
    return noise(rng, seconds).band(centre, sharpness).below(3600).shaped(0, 0.45, 1, 0.55, 0.18, 0).unit()


def boom(rng, seconds, pitch):
    """More flour bag than gunpowder."""
    cloud = noise(rng, seconds).below((2600, 800, 400, 220, 150)).struck(0.004).unit()
    return (thump(pitch, seconds * 0.8) + cloud * 0.9).unit()


def scatter(rng, count, seconds, make):
    """Debris: `make()` that many times, thinning out and fading."""
    shares = [((index + rng.random() * 0.8) / count) ** 1.4 for index in range(count)]
    return mix((make() * ((1 - 0.75 * share) * rng.uniform(0.6, 1))).at(share * seconds) for share in shares).unit()


def sparkle(rng, count, seconds):
    return scatter(rng, count, seconds, lambda: bell(rng.choice(SPARKLE_NOTES), 0.25))


def run(instrument, notes, step, seconds):
    """The notes, separated by spaces, one every `step`; with a step of 0, a chord."""
    return mix(instrument(note, seconds).at(index * step) for index, note in enumerate(notes.split())).unit()
