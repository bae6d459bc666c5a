"""The list of effects, and the two ways to put one on it."""

from catalogue import EFFECT, Sound
from dsp import fade, samples

SOUNDS = []


def add(name, make, loudness=EFFECT, limit=None, loops=False):
    """An effect that would ring on past its `limit` is faded out before the game can cut it."""

    def make_to_fit():
        return fade(make()[: samples(limit - 0.005)], rise=0.0005, fall=0.04)

    SOUNDS.append(Sound(name, make_to_fit if limit else make, loudness, limit, loops))


def effect(name, loudness=EFFECT, **options):
    """`add`, as a decorator."""
    return lambda make: add(name, make, loudness, **options)
