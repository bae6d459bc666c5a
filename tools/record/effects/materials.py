"""Small noises of wood, cloth, glass, air and water, from which the effects are put together."""

from dsp import (between, decay, fade, glide, hiss, mix, moving_hiss, roughness, scatter, swell,
                 tone, wobble)
from instruments import modes


def tick(pitch=2500, life=0.003):
    """The noise of two things meeting."""
    return decay(hiss(0.02 + 6 * life, pitch / 2, pitch * 1.6), life, rise=0.0004)


def wood(pitch, life=0.03):
    partials = [(1, 1, 1), (1.58, 0.55, 0.7), (2.43, 0.4, 0.45), (3.9, 0.2, 0.3)]
    return mix(modes(pitch, life, partials), 0.4 * tick(min(4 * pitch, 3500)))


def metal(pitch, life=0.08):
    partials = [(1, 1, 1), (1.47, 0.6, 0.8), (2.09, 0.45, 0.6), (2.9, 0.3, 0.4), (4.3, 0.15, 0.3)]
    return mix(modes(pitch, life, partials), 0.3 * tick())


def glass(pitch, life=0.07):
    return modes(pitch, life, [(1, 1, 1), (1.01, 0.4, 0.8), (2.32, 0.35, 0.5), (4.25, 0.1, 0.3)])


def thump(pitch=150, life=0.05):
    """Something soft and heavy lands."""
    seconds = 6 * life
    body = tone(glide(seconds, 1.5 * pitch, pitch, 0.85 * pitch, 0.8 * pitch), (1, 0.35, 0.15))
    return mix(decay(body, life, rise=0.003), 0.5 * decay(hiss(seconds, 200, 900), life / 2, 0.003))


def pop(pitch, life=0.025):
    seconds = 6 * life
    sound = tone(glide(seconds, 0.55 * pitch, pitch, 1.15 * pitch, 1.2 * pitch), (1, 0.12))
    return mix(decay(sound, life, rise=0.002), 0.1 * tick())


def bubble(pitch):
    """A bubble rings the shorter the smaller it is, and rises in pitch as it surfaces."""
    life = 14 / pitch
    return decay(tone(glide(6 * life + 0.01, pitch, 1.9 * pitch)), life)


def bubbles(seconds, count, low, high):
    return scatter(seconds, count, lambda _: between(0.3, 1) * bubble(low * (high / low) ** between(0, 1)))


def whoosh(seconds, *centres, peak=0.4):
    return moving_hiss(seconds, centres, 0.7) * swell(seconds, peak)


def rustle(seconds, *centres, peak=0.3):
    """Cloth or bristles."""
    return moving_hiss(seconds, centres, 1.1) * roughness(seconds, 90, 0.35) * swell(seconds, peak)


def crackle(seconds, count, pitch):
    """Paper, sparks or grit."""
    return scatter(seconds, count, lambda _: between(0.3, 1) ** 2 * tick(pitch * between(0.6, 1.4)))


def slide(seconds, *pitches):
    """A slide whistle."""
    return tone(glide(seconds, *pitches), (1, 0.15, 0.05)) * swell(seconds, 0.25)


def squeak(seconds, *pitches):
    """Rubber, a hinge or a clean surface being rubbed."""
    frequency = glide(seconds, *pitches) * roughness(seconds, 120, 0.015)
    sound = tone(frequency, (1, 0.5, 0.3, 0.12)) * roughness(seconds, 80, 0.25)
    return sound * swell(seconds, 0.4)


def motor(seconds, *pitches):
    hum = tone(glide(seconds, *pitches), (0.5, 0.6, 0.45, 0.35, 0.2, 0.2, 0.1, 0.08, 0.05))
    whirr = 0.25 * hiss(seconds, 500, 2500) * wobble(seconds, 37, 0.5)
    return fade(0.6 * hum + whirr, 0.03, 0.05)


def beep(pitch, seconds=0.09):
    return fade(tone(glide(seconds, pitch, pitch), (1, 0, 0.1)), 0.006, 0.03)
