"""What stands in the player's way, each known by its material."""

from parts.clip import effect, variants
from parts.instruments import bell, bubble, harp, marimba, metal, puff, run, scatter, thump, whoosh, wood
from parts.signal import mix, noise, tone


def ice_crash(rng, pitch):
    shards = scatter(rng, 11, 0.28, lambda: metal(pitch * rng.uniform(1, 2), 0.13))
    return puff(rng, 0.06, 3200, 1.5) * 0.8 + wood(pitch / 2, 0.06) * 0.6 + shards.at(0.015) * 0.7


def fodder_inflate(rng, pitch):
    """A breath into a packet that stretches."""
    stretch = tone(0.26, (pitch, pitch * 1.25, pitch * 1.9), (1, 0.5, 0.3, 0.15), vibrato=(32, 0.025))
    return stretch.shaped(0, 0.5, 0.8, 1, 0).unit() * 0.7 + whoosh(rng, 0.28, (900, 2200)) * 0.5


def fodder_explode(rng):
    """The packet bursts and the kibble patters down."""
    kibble = scatter(rng, 16, 0.42, lambda: wood(rng.uniform(1100, 2300), 0.035))
    return puff(rng, 0.14, (1500, 500)) + thump(170, 0.16) * 0.9 + kibble.at(0.07) * 0.6


def bubble_explode(rng, pitch):
    return bubble(pitch, 0.09, 3.2) + puff(rng, 0.015, 2600) * 0.3 + bubble(pitch * 2.2, 0.05).at(0.06) * 0.3


def bubble_flight(rng):
    rising = (bubble(380 * 1.15**index * rng.uniform(0.93, 1.07), 0.11).at(index * 0.06) for index in range(9))
    return mix(rising).shaped(0.6, 1, 0.7, 0.3)


def cake_connect(_, pitch):
    """A soft boing as one layer lands on another."""
    spring = tone(0.34, (pitch * 0.7, pitch * 1.3, pitch * 1.5, pitch * 1.5), (1, 0.35, 0.1), vibrato=(17, 0.08))
    return thump(130, 0.12) * 0.6 + spring.struck(0.03)


def cake_take(rng):
    """A slice is cut, and the service bell rung."""
    cut = whoosh(rng, 0.12, (2400, 900)) * 0.5 + marimba("G4").at(0.08) * 0.6
    return cut + run(bell, "E6 C6 G6", 0.09, 0.6).at(0.1)


def honey_spread(_, pitch):
    """Slow, thick glugs."""

    def glug(base):
        ooze = tone(0.17, (base * 1.2, base * 0.85, base * 1.5), (1, 0.6, 0.4, 0.25))
        return ooze.below((400, 1500, 500)).shaped(0, 1, 0.7, 0.3, 0)

    return glug(pitch) + glug(pitch * 1.2).at(0.12) * 0.8 + glug(pitch * 0.9).at(0.25) * 0.5


def yogurt_spread(rng, pitch):
    """A wet splat and its drips."""
    splat = noise(rng, 0.22).band((pitch * 4, pitch * 1.6, pitch), 4).fluttered((70, 35), 0.7).struck(0.006).unit()
    drips = scatter(rng, 4, 0.2, lambda: bubble(pitch * rng.uniform(1.2, 2.4), 0.05))
    return splat + bubble(pitch, 0.12, 0.35) * 0.6 + drips.at(0.11) * 0.35


def waffle_explode(rng, pitch):
    """Two crisp bites."""

    def bite():
        return scatter(rng, 12, 0.1, lambda: puff(rng, 0.025, pitch * rng.uniform(0.6, 1.9), 2.5))

    return bite() + bite().at(0.1) * 0.7 + wood(pitch / 5, 0.07) * 0.4


def light_box_explode(rng, pitch):
    """Cardboard: a hollow pat and a tear."""
    tear = noise(rng, 0.17).band((800, 1900), 1.8).fluttered((55, 95)).shaped(0, 1, 0.6, 0).unit()
    return puff(rng, 0.12, pitch, 4) + thump(pitch / 2, 0.1) * 0.6 + tear.at(0.04) * 0.5


def box_explode(rng, pitch):
    """A crate cracks and its planks clatter."""
    planks = scatter(rng, 6, 0.3, lambda: wood(pitch * rng.uniform(1.3, 3), 0.11))
    return wood(pitch, 0.2) + puff(rng, 0.07, 1500) * 0.6 + thump(110, 0.15) * 0.5 + planks.at(0.06) * 0.7


def chain_explode(rng, pitch):
    """A link snaps and the rest slither off."""
    links = scatter(rng, 9, 0.3, lambda: metal(pitch * rng.uniform(1.5, 2.3), 0.06))
    return metal(pitch, 0.35) + harp(pitch / 4, 0.15) * 0.5 + links.at(0.08) * 0.6


def clips():
    yield from variants(ice_crash, (1900, 2150, 2400), room=25)
    yield from variants(fodder_inflate, (260, 310))
    yield from variants(bubble_explode, (560, 660, 780))
    yield from variants(cake_connect, (262, 294))
    yield from variants(honey_spread, (230, 265))
    yield from variants(yogurt_spread, (520, 620))
    yield from variants(waffle_explode, (1600, 1900, 2200))
    yield from variants(light_box_explode, (360, 430))
    yield from variants(box_explode, (230, 265, 300))
    yield from variants(chain_explode, (1050, 1200), room=15)
    yield effect(fodder_explode)
    yield effect(bubble_flight, room=30)
    yield effect(cake_take, room=30)
