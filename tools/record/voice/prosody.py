"""Gives a plain reading the timing and the tune of someone who talks to a small child."""

from dataclasses import dataclass
from itertools import groupby

import numpy as np
from scipy import ndimage

from dsp import RATE, between, fade, lowpass, samples
from voice.reading import FRAME_SECONDS, read
from voice.vocoder import vocode

PAUSE_SECONDS = 0.11
SHORTEST_ACCENT = 0.11  # seconds
EDGE_FRAMES = 4, 14  # of the silences before and after a line, which hold its first and last breath
EVENNESS = 0.35  # 0 leaves the syllables' levels alone, 1 makes them all the same
BRIGHTNESS = 0.45  # how much of the low range is taken away
LONE_WORD_DRAWL = 1.15  # a word said by itself is savoured
FASTEST = 0.72  # a line that has to be paced faster than this needs fewer words
INTERJECTION_SECONDS = {"aw": 0.36, "wow": 0.36, "ooh": 0.3, "oh": 0.22, "oops": 0.16}


@dataclass(frozen=True)
class Mood:
    pitch: float  # hertz
    rise: float  # semitones above that on a starred word
    ending: float  # semitones from it at the end of the line
    pace: float  # lengths, against the plain reading
    drawl: float  # further length of a starred word's stressed vowel


def _accents(phones, words):
    """The indices of the phones that carry an accent: the stressed vowel of each starred word."""
    accents = []
    for number, word in enumerate(words):
        if word.startswith("*"):
            vowels = [i for i, phone in enumerate(phones) if phone.word == number and phone.vowel]
            accents.append(max(vowels, key=lambda index: phones[index].stressed))
    return accents


def _lengths(phones, words, accents, mood, limit):
    """How many frames each phone gets."""
    lengths = np.array([phone.frames * mood.pace for phone in phones])
    lengths[accents] = np.maximum(lengths[accents] * mood.drawl, SHORTEST_ACCENT / FRAME_SECONDS)
    for index, phone in enumerate(phones):
        word = words[phone.word].strip("*,.!").lower()
        if phone.name == "pau":
            lengths[index] = PAUSE_SECONDS / FRAME_SECONDS
        elif phone.vowel and word in INTERJECTION_SECONDS:
            lengths[index] = INTERJECTION_SECONDS[word] / FRAME_SECONDS
    if len(words) == 1 and not limit:
        lengths[[phone.vowel for phone in phones]] *= LONE_WORD_DRAWL
    lengths[[0, -1]] = EDGE_FRAMES
    squeeze = min(1, (limit - 0.02) / FRAME_SECONDS / lengths.sum()) if limit else 1
    if squeeze * mood.pace < FASTEST:
        raise ValueError(f"\"{' '.join(words)}\" cannot be said in {limit} s")
    return lengths * squeeze


def retime(reading, lengths):
    """The reading's spectra and pitch, with each phone stretched to its length in frames."""
    old_edges = np.cumsum([0] + [phone.frames for phone in reading.phones], dtype=float)
    # The silences at both ends are cut short rather than squeezed.
    old_edges[0], old_edges[-1] = old_edges[1] - lengths[0], old_edges[-2] + lengths[-1]
    source = np.interp(np.arange(int(sum(lengths))), np.cumsum([0, *lengths]), old_edges)
    frames = np.arange(len(reading.pitch))
    spectra = np.column_stack([np.interp(source, frames, row) for row in reading.spectra.T])
    return spectra, reading.pitch[np.clip(np.round(source).astype(int), 0, frames[-1])]


def _phrase_tune(start, end, vowels, rise, ending):
    """(frame, semitones) points: a climb through each accented vowel, and a fall after the last."""
    points = [(start, 1)]
    for number, (onset, offset) in enumerate(vowels):
        last = number == len(vowels) - 1
        height = rise if last else 0.85 * rise - 0.7 * number
        closes_phrase = last and end - offset < 0.2 / FRAME_SECONDS
        top = onset + (offset - onset) * (0.35 if closes_phrase else 0.65)
        foot = max(onset - 0.08 / FRAME_SECONDS, (points[-1][0] + onset) / 2)
        points += [(foot, 0.2 * rise), (top, height)]
    fallen = min(points[-1][0] + 0.3 / FRAME_SECONDS, (points[-1][0] + 3 * end) / 4)
    return points + [(fallen, ending + 1.5), (end, ending)]


def _tune(phones, lengths, accents, mood):
    """The line's melody, in semitones for each frame."""
    edges = np.cumsum([0, *lengths])
    rise = mood.rise + between(-0.8, 0.8)  # no two lines quite alike
    points = []
    for pause, group in groupby(range(len(phones)), lambda index: phones[index].name == "pau"):
        if not pause:
            phrase = list(group)
            vowels = [edges[index : index + 2] for index in accents if index in phrase]
            ending = mood.ending if phrase[-1] == len(phones) - 2 else 0
            points += _phrase_tune(edges[phrase[0]], edges[phrase[-1] + 1], vowels, rise, ending)
    return ndimage.gaussian_filter1d(np.interp(np.arange(int(sum(lengths))), *zip(*points)), 4)


def _ripple(pitch):
    """The small, quick swerves that consonants give the pitch, in semitones."""
    voiced = np.flatnonzero(pitch)
    semitones = 12 * np.interp(np.arange(len(pitch)), voiced, np.log2(pitch[voiced]))
    return np.clip(semitones - ndimage.gaussian_filter1d(semitones, 10), -1.5, 1.5)


def _even_out(sound):
    """Lifts quiet syllables towards loud ones, so that the ends of words carry over the music."""
    level = np.sqrt(ndimage.gaussian_filter1d(sound**2, 0.02 * RATE))
    return sound * np.maximum(level / level.max(), 0.15) ** -EVENNESS


def speak(text, mood, limit):
    words = text.split()
    reading = read(text.replace("*", ""))
    accents = _accents(reading.phones, words)
    lengths = _lengths(reading.phones, words, accents, mood, limit)
    spectra, plain_pitch = retime(reading, lengths)
    semitones = _tune(reading.phones, lengths, accents, mood) + 0.6 * _ripple(plain_pitch)
    pitch = np.where(plain_pitch > 0, mood.pitch * 2 ** (semitones / 12), 0)
    sound = vocode(spectra, pitch)[: samples(len(pitch) * FRAME_SECONDS)]
    brightened = sound - BRIGHTNESS * lowpass(sound, 1200, order=1)
    return fade(_even_out(brightened), fall=0.03)
