"""The sea around the ship: waves, water at the hull, gulls and a creaking rope."""

from parts.clip import Clip
from parts.instruments import bubble, scatter
from parts.signal import RATE, Signal, mix, noise, tone

#: Not the length of the shanty, so that the two never meet in the same way twice running.
LOOP_SECONDS = 53
WAVE_COUNT = 11
#: When, how many cries, their pitch, and where from left (0) to right (1).
GULLS = ((2.5, 3, 1250, 0.2), (11, 1, 1050, 0.8), (18.5, 5, 1350, 0.7), (30, 2, 1150, 0.1), (33, 2, 1400, 0.9),
         (44, 4, 1200, 0.35))
CREAKS = (7, 23.5, 38, 49)


def wave(rng):
    """It gathers, breaks and hisses away, outlasting the start of the next two."""
    crest = rng.uniform(1500, 2400)
    water = noise(rng, rng.uniform(10, 11.5)).below((250, 400, crest, crest * 0.8, 1000, 600, 350))
    return water.shaped(0, 0.5, 0.8, 1, 0.7, 0.5, 0.4, 0.25, 0).unit() * rng.uniform(0.7, 1)


def lapping(rng):
    return scatter(rng, 9, 1.1, lambda: bubble(rng.uniform(250, 800), 0.1, 1.5))


def gull(rng, cries, pitch):
    """A long cry, then shorter ones. Each cracks upwards and slides down."""

    def cry(seconds, top):
        contour = [top * share for share in (0.65, 1.05, 1, 0.95, 0.88, 0.78, 0.62)]
        voice = tone(seconds, contour, (0.6, 1, 0.6, 0.25, 0.1), vibrato=(rng.uniform(55, 75), 0.012))
        return voice.band(2300, 1.2).shaped(0, 1, 0.9, 0.8, 0.5, 0).unit()

    echoes = (cry(0.2, pitch * 0.98**index).at(0.35 + index * 0.29) * 0.88**index for index in range(1, cries))
    return mix([cry(0.5, pitch), *echoes])


def creak(rng):
    rope = tone(0.7, (38, rng.uniform(55, 70), 44), [1] * 24)
    return (rope.band((420, 560), 7) + rope.band(980, 8) * 0.5).shaped(0, 1, 0.6, 0.8, 0).unit()


def sea(rng):
    left, right = ([0.0] * (LOOP_SECONDS + 10) * RATE for _ in range(2))

    def place(sound, seconds, side):
        start = round(seconds * RATE)
        span = slice(start, start + len(sound))
        for channel, gain in ((left, (1 - side) ** 0.5), (right, side**0.5)):
            channel[span] = [old + new * gain for old, new in zip(channel[span], sound.samples)]

    for index in range(WAVE_COUNT):
        start = index * LOOP_SECONDS / WAVE_COUNT + rng.random()
        place(wave(rng), start, rng.uniform(0.1, 0.35) if index % 2 else rng.uniform(0.65, 0.9))
        place(lapping(rng) * 0.12, start + 1, rng.random())
    for start, cries, pitch, side in GULLS:
        place(gull(rng, cries, pitch) * rng.uniform(0.3, 0.42), start, side)
    for start in CREAKS:
        place(creak(rng) * 0.25, start, 0.45)
    return Signal(left), Signal(right)


def clips():
    yield Clip("music/ship_ambi", sea, loop_seconds=LOOP_SECONDS, decibels=-7)
