"""Pitched instruments, shared by the music and the chimes. Each takes a frequency and a length."""

import numpy as np

from dsp import RATE, between, clock, curve, decay, fade, glide, hiss, mix, tone, wobble

HIGHEST_PARTIAL = RATE / 4


def modes(frequency, life, partials, rise=0.001):
    """A struck body. A partial is (ratio to `frequency`, strength, life as a share of `life`)."""
    time = clock(6 * life + 0.02)
    return sum(
        strength * decay(np.sin(2 * np.pi * frequency * ratio * time), life * share, rise)
        for ratio, strength, share in partials
        if frequency * ratio < HIGHEST_PARTIAL
    )


def bell(frequency, seconds=1.0):
    """A glockenspiel bar under a soft beater."""
    partials = [(1, 1, 1), (1.003, 0.2, 1), (2.76, 0.2, 0.35), (5.4, 0.06, 0.15)]
    return modes(frequency, seconds / 4, partials)


def marimba(frequency, seconds=0.6):
    partials = [(1, 1, 1), (3.98, 0.3, 0.22), (9.2, 0.06, 0.08)]
    return modes(frequency, 0.09 + seconds / 6, partials, rise=0.002)


def steel_pan(frequency, seconds=0.6):
    """The octave and the twelfth bloom just after the stroke and beat against their neighbours."""
    life = 0.14 + seconds / 5
    stroke = modes(frequency, life, [(1, 1, 1), (4.02, 0.1, 0.3), (5.1, 0.04, 0.15)], rise=0.004)
    bloom = modes(frequency, life, [(2, 0.55, 0.8), (2.008, 0.2, 0.8), (3.005, 0.25, 0.5)], 0.025)
    return 0.8 * mix(stroke, bloom)


def flute(frequency, seconds):
    vibrato = 1 + (wobble(seconds, 5.2, 0.007) - 1) * np.minimum(1, clock(seconds) / 0.4)
    breath = 0.03 * hiss(seconds, frequency, 4 * frequency)
    sound = tone(frequency * vibrato, (1, 0.25, 0.12, 0.03)) + breath
    return 0.55 * fade(sound * curve(seconds, 1, 0.95, 0.75), 0.035, 0.07)


def ukulele(frequency, seconds):
    """A nylon string plucked near a fifth of its length, and damped after `seconds`."""
    place = between(0.17, 0.23)
    partials = [(n, np.sin(np.pi * n * place) / n**1.2, n**-0.7) for n in range(1, 13)]
    string = modes(frequency * between(0.999, 1.001), 0.3, partials, rise=0.002)
    return fade(string[: len(clock(seconds))], fall=0.05)


def bass(frequency, seconds):
    """Rich enough in overtones to be heard on a tablet's speaker."""
    string = tone(glide(seconds, frequency, frequency), (1, 0.55, 0.28, 0.12, 0.05))
    return fade(decay(string, 0.4, rise=0.006), fall=0.06)
