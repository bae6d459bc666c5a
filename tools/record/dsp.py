"""Signal building blocks. A signal is a float array at RATE; times are in seconds."""

import zlib

import numpy as np
from scipy import signal

RATE = 44100

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_random = np.random.RandomState()


def seed(name):
    """Ties all chance to a sound's name, so that it comes out the same whatever else is made."""
    _random.seed(zlib.crc32(name.encode()))


def between(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(note):
    """The frequency of a note such as "C5" or "F#4"."""
    key = _SEMITONES[note[0]] + note.count("#") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((key - 69) / 12)


def curve(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def glide(seconds, *frequencies):
    """Like `curve`, but even in pitch."""
    return np.exp(curve(seconds, *np.log(frequencies)))


def swell(seconds, peak=0.5):
    """A smooth rise and fall that tops at the fraction `peak` of its length."""
    position = np.interp(clock(seconds), [0, peak * seconds, seconds], [0, 0.5, 1])
    return np.sin(np.pi * position) ** 1.5


def fade(sound, rise=0.002, fall=0.01):
    time = np.arange(len(sound)) / RATE
    edges = np.minimum(1, np.minimum(time / rise, time[::-1] / fall))
    return sound * np.sin(np.pi / 2 * edges) ** 2


def decay(sound, life, rise=0.001):
    """Lets a sound die away, to a third after `life`."""
    return fade(sound * np.exp(-np.arange(len(sound)) / RATE / life), rise)


def phase(frequency):
    return 2 * np.pi * np.cumsum(frequency) / RATE


def tone(frequency, harmonics=(1,)):
    """A wave that follows a frequency curve, with the given strengths of harmonics."""
    angle = phase(frequency)
    return sum(level * np.sin(number * angle) for number, level in enumerate(harmonics, 1))


def wobble(seconds, rate, depth):
    """A factor that swings about 1, for vibrato and tremolo."""
    return 1 + depth * np.sin(2 * np.pi * rate * clock(seconds))


def noise(seconds):
    return _random.standard_normal(samples(seconds))


def lowpass(sound, cutoff, order=2):
    return signal.sosfilt(signal.butter(order, cutoff, fs=RATE, output="sos"), sound, axis=0)


def highpass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "high", fs=RATE, output="sos"), sound, axis=0)


def band(sound, low, high):
    return lowpass(highpass(sound, low), high, order=4)


def _unit(sound):
    """Noises are scaled to about a sine's loudness, so that levels in a mix mean what they say."""
    return sound / (2 * np.std(sound))


def hiss(seconds, low, high):
    return _unit(band(noise(seconds), low, high))


def moving_hiss(seconds, centres, octaves=0.5):
    """Noise in a band, `octaves` wide, whose centre glides through `centres`."""
    frequencies, times, frames = signal.stft(noise(seconds), RATE, nperseg=512, noverlap=384)
    centre = np.interp(times, np.linspace(0, seconds, len(centres)), np.log2(centres))
    distance = (np.log2(frequencies + 1)[:, None] - centre) / octaves
    _, sound = signal.istft(frames * np.exp(-(distance**2)), RATE, nperseg=512, noverlap=384)
    return _unit(sound[: samples(seconds)])


def roughness(seconds, rate, depth):
    """A factor that wanders about 1 at random, some `rate` times a second."""
    return np.exp(depth * curve(seconds, *_random.standard_normal(int(seconds * rate) + 2)))


def mix(*parts):
    """Adds up sounds, each given alone or as (start, sound)."""
    timed = [part if isinstance(part, tuple) else (0, part) for part in parts]
    length = max(samples(start) + len(sound) for start, sound in timed)
    total = np.zeros((length, *timed[0][1].shape[1:]))
    for start, sound in timed:
        total[samples(start) :][: len(sound)] += sound
    return total


def series(interval, sounds):
    return mix(*((index * interval, sound) for index, sound in enumerate(sounds)))


def scatter(seconds, count, make):
    """`count` sounds at uneven times, the first at once; `make` is told how far along (0 to 1)."""
    places = [0] + [(index + between(-0.5, 0.5)) / count for index in range(1, count)]
    return mix(*((place * seconds, make(place)) for place in places))


def room(sound, seconds=0.5, wet=0.15):
    """Adds a soft reverberation that lasts `seconds`."""
    echo = decay(band(noise(seconds), 250, 6000), seconds / 6, rise=0.01)
    return mix(sound, (0.012, wet * signal.fftconvolve(sound, echo / np.linalg.norm(echo))))


def wrap(sound, seconds):
    """Folds what rings on after `seconds` into the beginning, which makes a seamless loop."""
    length = samples(seconds)
    return mix(*(sound[start : start + length] for start in range(0, len(sound), length)))


def steady_loop(sound, overlap=0.3):
    """Makes a loop of an even noise by cross-fading its end into its beginning."""
    return wrap(np.sqrt(fade(np.ones(len(sound)), overlap, overlap)) * sound,
                len(sound) / RATE - overlap)
