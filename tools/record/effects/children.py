"""The children's glances, giggles and applause."""

from functools import partial

import numpy as np

from catalogue import FAINT, SOFT
from dsp import RATE, between, curve, decay, hiss, lowpass, mix, room, samples, series, swell
from effects.materials import slide
from effects.registry import add, effect
from voice.reading import FRAME_SECONDS, read, retime
from voice.vocoder import vocode

GIRL, BOY = 1.24, 1.15  # formants, against a woman's

# Each glance is a blip through these pitches: the girls' higher than the boys'.
GLANCES = {
    "EYE LEFT": (880, 900, 660),
    "EYE RIGHT": (660, 680, 990),
    "EYE DOWN": (784, 660, 523),
    "DOWN LOOK": (587, 494, 392),
    "BOY EYE ROTATE": (392, 587, 440),
    "BOY EYE ROTATE ": (440, 620, 392),
    "BOY EYE ROTATE LEFT": (587, 600, 440),
    "BOY EYE ROTATE RIGHT": (440, 450, 660),
}

for name, pitches in GLANCES.items():
    add(name, partial(slide, 0.14, *pitches), FAINT)


def child_says(text, seconds, pitches, formants, breath):
    """Borrows the speaking voice's mouth; `seconds` are the lengths of the text's phonemes."""
    reading = read(text)
    spectra, plain_pitch = retime(reading, [1, *(each / FRAME_SECONDS for each in seconds), 2])
    tune = np.interp(np.linspace(0, len(pitches) - 1, len(spectra)), range(len(pitches)), pitches)
    sound = vocode(spectra, np.where(plain_pitch > 0, tune, 0), formants, breath)
    length = len(spectra) * FRAME_SECONDS
    sound = sound[: samples(length)] * swell(length, 0.45) ** 0.6
    sound -= 0.85 * lowpass(sound, 2500, order=1)  # so high a voice is else all fundamental
    return sound / np.abs(sound).max()


def laugh(syllable, interval, pitches, formants):
    """Breathy syllables that each fall a little, and grow weaker as the breath runs out."""
    def burst(number, pitch):
        vowel = interval * (1.3 if number == len(pitches) - 1 else 0.6)
        tune = pitch * np.array([0.95, 1.06, 1.0, 0.86])
        return 0.87**number * child_says(syllable, (0.045, vowel), tune, formants, 0.2)

    return room(mix(*((number * interval * between(0.98, 1.02), burst(number, pitch))
                      for number, pitch in enumerate(pitches))), 0.25, 0.1)


add("GIRL HAPPY", lambda: laugh("he", 0.135, (500, 560, 520, 475, 440), GIRL), SOFT)
add("BOY LAUGH", lambda: laugh("ha", 0.16, (390, 420, 380, 345, 320), BOY), SOFT)
add("HAPPY", lambda: child_says("yay", (0.1, 0.42), (290, 400, 450, 420, 330), BOY, 0.1), SOFT)
add("AHA", lambda: child_says("aha", (0.14, 0.08, 0.28), (300, 310, 440, 420, 320), BOY, 0.1), SOFT)


@effect("CLAP", SOFT, limit=3.0)
def applause():
    def clap(pitch):
        palms = decay(hiss(0.08, 0.7 * pitch, 1.5 * pitch), 0.009)
        return between(0.6, 1) * mix(palms, (0.003, 0.35 * decay(hiss(0.05, 1500, 5000), 0.005)))

    def child(interval, pitch):
        return mix(*((n * interval + between(0, 0.025), clap(pitch * between(0.9, 1.1)))
                     for n in range(int(1.7 / interval))))

    hands = series(0.07, [child(0.24, 1100), child(0.21, 1500), child(0.27, 850), child(0.19, 1300)])
    return room(hands * curve(len(hands) / RATE, 1, 1, 0.9, 0.3), 0.4, 0.3)
