"""Animal voices: a buzzing larynx heard through the moving resonances of a mouth."""

from parts.signal import Signal, mix, noise, tone, trace

#: The three formants of a cat's mouth, which is half the length of ours, and how far it is open.
MOUTH = {
    "m": (520, 1700, 3600, 0.12),
    "i": (760, 3100, 4500, 0.75),
    "e": (1100, 2750, 4300, 0.95),
    "a": (1450, 2300, 4100, 1.0),
    "o": (1000, 1650, 3800, 0.75),
    "u": (680, 1250, 3500, 0.35),
}
FORMANT_STRENGTHS = (1.0, 0.9, 0.4)
TOP_OF_VOICE = 7500


def call(rng, seconds, pitch, vowels, quaver=0.008):
    """`vowels`, such as "miaou", are passed through at even steps, as is the contour of pitches."""
    unsteady = [value * rng.gauss(1, 0.007) for value in trace(pitch, round(seconds * 90))]
    harmonics = [number**-0.9 for number in range(1, int(TOP_OF_VOICE / max(pitch)) + 1)]
    larynx = tone(seconds, unsteady, harmonics, vibrato=(7.5, quaver)) + noise(rng, seconds) * 0.12
    *formants, opening = zip(*(MOUTH[vowel] for vowel in vowels))
    mouth = mix(larynx.band(formant, 5) * strength for formant, strength in zip(formants, FORMANT_STRENGTHS))
    nose = larynx.below(600) * 0.16
    return (mouth.shaped(*opening) + nose).shaped(0, *[1] * 8, 0.8, 0.45, 0).unit()


def trill(rng, seconds, pitch, vowels="mmuo"):
    """The rolled greeting of a cat, with its mouth nearly shut."""
    return call(rng, seconds, pitch, vowels).fluttered((27, 33), 0.8).unit()


def purr(rng, seconds):
    """A breath out and a lighter, quicker one in, each a train of flaps of the larynx."""

    def breath(length, rate, colour):
        flaps = Signal()
        for _ in range(round(length * rate)):
            period = rng.gauss(1, 0.03) / rate
            flaps.samples += (noise(rng, period) + tone(period, 110) * 0.25).struck(0.003).samples
        chest = flaps.band(190 * colour, 2.5) + flaps.band(470 * colour, 3) * 0.8 + flaps.band(1100 * colour, 3) * 0.25
        return chest.below(1300).shaped(0, 0.9, 1, 1, 0.7, 0).unit()

    return breath(seconds * 0.58, 25, 1) + breath(seconds * 0.4, 28, 1.25).at(seconds * 0.6) * 0.7
