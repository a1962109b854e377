"""What a module of sounds hands to the build."""

import random
from dataclasses import dataclass
from typing import Callable


@dataclass(frozen=True)
class Clip:
    """A recording to be made. The build evens out the loudness, so only the balance within a recipe matters."""

    name: str
    #: Takes a source of chance and returns a Signal, or a left and a right one.
    recipe: Callable
    #: How much of a room it sounds in, from 0 to 100.
    room: int = 0
    #: Where a loop starts again. What sounds after that is folded onto its beginning.
    loop_seconds: float | None = None
    #: How far it lies above or below the common loudness.
    decibels: float = 0

    def channels(self):
        sound = self.recipe(random.Random(self.name))
        return sound if isinstance(sound, tuple) else (sound,)


def effect(recipe, room=0):
    """The clip that is named after its recipe."""
    return Clip(f"effects/{recipe.__name__}", recipe, room)


def variants(recipe, takes, room=0):
    """One numbered clip for each take, which the recipe gets as its second argument."""
    for number, take in enumerate(takes, 1):
        yield Clip(f"effects/{recipe.__name__}_{number}", lambda rng, take=take: recipe(rng, take), room)
