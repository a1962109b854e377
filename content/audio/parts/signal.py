"""Mono sound as a list of samples, with the few operations that the recipes are written in.

Times are seconds and pitches hertz. A contour is a number, or a sequence of values that are passed through at even
steps over the length of the sound.
"""

import math
from itertools import accumulate, repeat, zip_longest
from operator import mul

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """The pitch of a note such as "A4" or "F#5"; a number is a pitch already."""
    if not isinstance(note, str):
        return note
    return 440 * 2 ** ((SEMITONES[note[0]] + note.count("#") - 9) / 12 + int(note[-1]) - 4)


def trace(contour, count):
    """A value for each of `count` samples, in straight lines between the contour's."""
    if isinstance(contour, (int, float)):
        return [contour] * count
    values = []
    for index, (start, end) in enumerate(zip(contour, contour[1:]), 1):
        steps = count * index // (len(contour) - 1) - len(values)
        values += [start + (end - start) * step / steps for step in range(steps)]
    return values


class Signal:
    """`a + b` mixes, and `a * 0.5` scales. No operation changes a signal in place."""

    def __init__(self, samples=()):
        self.samples = list(samples)

    def __len__(self):
        return len(self.samples)

    def __add__(self, other):
        return mix([self, other])

    def __mul__(self, gain):
        return Signal(map(mul, self.samples, repeat(gain)))

    def at(self, seconds):
        """The same, starting later."""
        return Signal([0.0] * round(seconds * RATE) + self.samples)

    def unit(self):
        """Scaled to a peak of 1."""
        return self * (1 / max(map(abs, self.samples)))

    def shaped(self, *contour):
        """With that contour of loudness."""
        return Signal(map(mul, self.samples, trace(contour, len(self))))

    def struck(self, attack=0.002):
        """Rises in `attack` and has died away by its end."""
        count, rise = len(self), attack * RATE
        depth = 6
        floor = math.exp(-depth)
        return Signal(
            sample * (math.exp(-depth * i / count) - floor) * (i / rise if i < rise else 1)
            for i, sample in enumerate(self.samples)
        )

    def fluttered(self, rate, depth=1.0):
        """With its loudness beating at that contour of rates."""
        beat = tone(len(self) / RATE, rate).samples
        return Signal(sample * (1 - depth * (1 + wave) / 2) for sample, wave in zip(self.samples, beat))

    def band(self, centre, sharpness=1.0):
        """Keeps what lies around that contour of pitches."""
        return Signal(band / sharpness for band, _ in self._filter(centre, sharpness))

    def below(self, cutoff):
        return Signal(low for _, low in self._filter(cutoff, 0.707))

    def _filter(self, contour, sharpness):
        """A state-variable filter, which stays stable however fast it is swept."""
        first = second = 0.0
        tuned_to = None
        for sample, pitch in zip(self.samples, trace(contour, len(self))):
            if pitch != tuned_to:
                tuned_to, gain = pitch, math.tan(math.pi * pitch / RATE)
                scale = 1 / (1 + gain * (gain + 1 / sharpness))
            band = (first + gain * (sample - second)) * scale
            low = second + gain * band
            first, second = 2 * band - first, 2 * low - second
            yield band, low


def mix(signals):
    return Signal(map(sum, zip_longest(*(signal.samples for signal in signals), fillvalue=0.0)))


def tone(seconds, pitch, harmonics=(1,), vibrato=(0, 0)):
    """`harmonics` are strengths, from the fundamental up; `vibrato` is a rate and a share of the pitch."""
    step = math.tau / RATE
    pitches = trace(pitch, round(seconds * RATE))
    rate, depth = vibrato
    if depth:
        pitches = [value * (1 + depth * math.sin(step * rate * i)) for i, value in enumerate(pitches)]
    phases = list(accumulate(value * step for value in pitches))
    return mix(
        Signal(strength * math.sin(number * phase) for phase in phases)
        for number, strength in enumerate(harmonics, 1)
        if strength
    )


def noise(rng, seconds):
    return Signal(2 * rng.random() - 1 for _ in range(round(seconds * RATE)))
