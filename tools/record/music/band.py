"""Plays the score. Each player yields (quaver, sound) for one bar."""

import re

import numpy as np

from dsp import between, decay, hertz, hiss, mix, room, series, wrap
from instruments import bass, modes, ukulele
from music import score

QUAVER = 30 / score.BEATS_A_MINUTE
BAR = 8 * QUAVER
SWING = 0.07  # of a quaver, by which the off-beats come late

# Level, and place from left (-1) to right (1).
DESK = {
    "lead": (1.0, -0.1),
    "answer": (0.4, 0.5),
    "ukulele": (0.24, -0.45),
    "bass": (0.55, 0),
    "bongos": (0.28, 0.35),
    "shaker": (0.09, 0.55),
}


def _notes(bar):
    """Yields (quaver, symbol, seconds)."""
    symbols = bar.split()
    rhythm = "".join(symbol if symbol in "-." else "x" for symbol in symbols)
    for note in re.finditer("x-*", rhythm):
        yield note.start(), symbols[note.start()], len(note.group()) * QUAVER


def _melody(instrument, bar):
    for quaver, note, seconds in _notes(bar):
        yield quaver, instrument(hertz(note), seconds)


def _bass(chord):
    root, fifth = score.CHORDS[chord][0].split()
    for quaver, degree, seconds in _notes(score.BASS):
        yield quaver, bass(hertz(root if degree == "R" else fifth), seconds)


def _ukulele(chord):
    strings = score.CHORDS[chord][1].split()
    for quaver, stroke, seconds in _notes(score.STRUM):
        order, force = (strings, 1) if stroke == "D" else (strings[::-1], 0.7)
        yield quaver, force * series(0.009, (ukulele(hertz(note), seconds + 0.03) for note in order))


def _bongos(bar):
    for quaver, drum, _ in _notes(bar):
        skin = modes(392 if drum == "H" else 262, 0.05, [(1, 1, 1), (1.59, 0.4, 0.5), (2.14, 0.25, 0.3)])
        yield quaver, mix(skin, 0.3 * decay(hiss(0.04, 800, 3000), 0.005))


def _shaker():
    for quaver, force in enumerate(score.SHAKER):
        yield quaver, force * decay(hiss(0.16, 4000, 9000), 0.03, rise=0.015)


def _players(section, number):
    chord, tune = section.bars[number]
    players = {"lead": _melody(section.lead, tune), "ukulele": _ukulele(chord),
               "bass": _bass(chord), "shaker": _shaker()}
    if section.answer:
        players["answer"] = _melody(section.answer, score.ANSWER[number])
    if section.bongos:
        last = number == len(section.bars) - 1
        players["bongos"] = _bongos(score.BONGO_FILL if last else score.BONGOS)
    return players


def _bar(section, number):
    parts = []
    for player, notes in _players(section, number).items():
        level, place = DESK[player]
        sides = level * np.sqrt([1 - place, 1 + place])
        for quaver, sound in notes:
            start = (quaver + SWING * (quaver % 2)) * QUAVER + between(0, 0.006)
            parts.append((start, np.outer(sound, between(0.85, 1) * sides)))
    return mix(*parts)


def perform():
    bars = [_bar(section, number) for section in score.FORM for number in range(len(section.bars))]
    stereo = np.column_stack([room(side, 1.2, 0.25) for side in series(BAR, bars).T])
    return wrap(stereo, len(bars) * BAR)
