"""Turns frames of spectrum and pitch into sound, with breath mixed in so that it does not buzz."""

import numpy as np
from scipy import ndimage

from dsp import RATE, noise, samples
from voice.reading import FRAME_SECONDS

_MODEL_RATE = 32000
_MODEL_WARP = 0.45  # the all-pass constant of the model's mel scale
_MODEL_PITCH = 180
_SIZE = 2048
_FREQUENCIES = np.fft.rfftfreq(_SIZE, 1 / RATE)


def _envelopes(spectra, formants):
    """The power of the vocal tract's response in each frame, its formants scaled."""
    angle = np.minimum(np.pi, 2 * np.pi * _FREQUENCIES / formants / _MODEL_RATE)
    warped = angle + 2 * np.arctan2(_MODEL_WARP * np.sin(angle), 1 - _MODEL_WARP * np.cos(angle))
    power = np.exp(2 * spectra @ np.cos(np.outer(np.arange(spectra.shape[1]), warped)))
    # The model's spectra bear the ridges of its own harmonics, which would colour another pitch.
    ridge = round(_MODEL_PITCH * formants / _FREQUENCIES[1])
    power = ndimage.convolve1d(power, np.ones(ridge) / ridge, axis=1)
    return power / (1 + (_FREQUENCIES / 11000) ** 12)


def _minimum_phase(power):
    cepstra = np.fft.irfft(np.log(power) / 2)[:, : _SIZE // 2]
    cepstra[:, 1:] *= 2
    return np.exp(np.fft.rfft(cepstra, _SIZE))


def _add(sound, start, spectrum):
    sound[start : start + _SIZE] += np.fft.irfft(spectrum)


def _add_pulses(sound, responses, pitch):
    """One response for each beat of the vocal cords, placed to a fraction of a sample."""
    time = 0.0
    while (position := time / FRAME_SECONDS) < len(pitch) - 1:
        frame, share = int(position), position % 1
        if pitch[frame] == 0:
            time += FRAME_SECONDS / 4
            continue
        period = 1 / (pitch[frame] + share * ((pitch[frame + 1] or pitch[frame]) - pitch[frame]))
        response = (1 - share) * responses[frame] + share * responses[frame + 1]
        delay = np.exp(-2j * np.pi * _FREQUENCIES * (time * RATE % 1 + 16) / RATE)
        _add(sound, int(time * RATE), response * delay * np.sqrt(period * RATE))
        time += period


def _add_breath(sound, responses):
    window = np.sqrt(np.hanning(samples(2 * FRAME_SECONDS)))
    for frame, response in enumerate(responses):
        puff = np.fft.rfft(noise(2 * FRAME_SECONDS) * window, _SIZE)
        _add(sound, samples(max(0, frame - 0.5) * FRAME_SECONDS), response * puff)


def vocode(spectra, pitch, formants=1, breath=0.03):
    """`formants` above 1 makes the speaker smaller; `breath` is the noise in a vowel, 0 to 1."""
    responses = _minimum_phase(_envelopes(spectra, formants))
    airy = np.interp(_FREQUENCIES, [0, 2500, 5000, 8000], [breath / 2, breath, 0.35, 0.8])
    airy = np.where(pitch[:, None] > 0, airy, 1)
    sound = np.zeros(samples(len(pitch) * FRAME_SECONDS) + _SIZE)
    _add_pulses(sound, responses * np.sqrt(1 - airy**2), pitch)
    without_rumble = np.interp(_FREQUENCIES, [150, 600], [0, 1])
    _add_breath(sound, responses * airy * without_rumble)
    return sound
