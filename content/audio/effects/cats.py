"""The cats. A pleased one ends on a rising pitch and a sad one sinks."""

from parts.clip import effect, variants
from parts.instruments import bell, horn, run, sparkle, thump, whoosh
from parts.throat import call, purr, trill


def mew(rng, take):
    return call(rng, *take)


def cat_pleasant(rng, pitch):
    return trill(rng, 0.26, (pitch, pitch * 1.05, pitch * 1.4)) * 0.7 + purr(rng, 0.85).at(0.18)


def cat_joy(rng, pitch):
    greeting = trill(rng, 0.17, (pitch * 0.7, pitch * 0.9))
    cheer = call(rng, 0.42, (pitch * 0.9, pitch * 1.25, pitch * 1.3, pitch * 1.2, pitch * 1.45), "mieaau")
    return greeting * 0.6 + cheer.at(0.13) + run(bell, "G6 C7", 0.08, 0.4).at(0.45) * 0.25


def cat_sad(rng, pitch):
    sinking = [pitch * share for share in (0.9, 1.08, 1.02, 0.92, 0.8, 0.7, 0.62)]
    return call(rng, 0.95, sinking, "meaoouu", quaver=0.022)


def cat_appear(rng):
    """The bell over the door, and a question."""
    return run(bell, "E6 C6", 0.11, 0.5) * 0.6 + trill(rng, 0.28, (430, 470, 720), "mmuei").at(0.22)


def super_cat_ready_to_use(rng):
    bugle = run(horn, "G4 C5", 0.11, 0.12) + horn("G5", 0.36).at(0.22)
    return bugle * 0.7 + sparkle(rng, 6, 0.35).at(0.25) * 0.35 + trill(rng, 0.22, (520, 600, 780)).at(0.55) * 0.7


def super_cat_use(rng):
    """A swish of the cape and a proud cry."""
    cry = call(rng, 0.55, (400, 560, 600, 560, 440), "miaaou").fluttered(34, 0.25)
    landing = thump(110, 0.25) * 0.6 + run(horn, "C4 G4 E5", 0, 0.5) * 0.5
    return whoosh(rng, 0.28, (400, 2400, 900)) * 0.5 + (cry + landing).at(0.18)


def clips():
    mews = (
        (0.62, (520, 720, 760, 690, 580, 480), "mieaaou"),
        (0.34, (820, 1080, 1100, 900), "miieu"),
        (0.7, (400, 520, 590, 560, 470, 390), "mmeaaou"),
        (0.45, (590, 660, 680, 760, 900), "mieaou"),
    )
    yield from variants(mew, mews, room=12)
    yield from variants(cat_pleasant, (380, 440, 500))
    yield from variants(cat_joy, (600, 680, 760), room=20)
    yield from variants(cat_sad, (600, 700), room=15)
    for recipe in (cat_appear, super_cat_ready_to_use, super_cat_use):
        yield effect(recipe, room=30)
