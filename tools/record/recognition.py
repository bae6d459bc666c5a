#!/usr/bin/env python3
"""Measures how many spoken lines a speech recogniser takes word for word, and its word error rate,
and how far the lines' pitch moves in each mood: for each voice named, recorded afresh, and for the
files committed at each revision named."""

import argparse
import ast
import contextlib
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

import numpy as np

import inspection
import record
from voice import speech
from voice.lines import CHEERING, GUIDING, LINES, SOOTHING

RECOGNISER = "openai/whisper-small"
ROOT = record.FOLDER.parents[1]
SPOKEN = {name + ".mp3": text.replace("*", "") for lines in LINES.values() for name, text in lines.items()}
TABLE = "tools/record/voice/lines.py"
MOODS = {GUIDING: "guiding", CHEERING: "cheering", SOOTHING: "soothing"}
MOOD_OF = {name + ".mp3": MOODS[mood] for mood, spoken in LINES.items() for name in spoken}
FLAT = 3  # semitones: a cheering line whose pitch moves less sounds flat, not pleased


def edits(said, heard):
    """The fewest items to put in, leave out or change to turn one sequence into the other."""
    row = list(range(len(heard) + 1))
    for number, item in enumerate(said, 1):
        diagonal, row[0] = row[0], number
        for column, other in enumerate(heard, 1):
            diagonal, row[column] = row[column], min(row[column] + 1, row[column - 1] + 1,
                                                     diagonal + (item != other))
    return row[-1]


def letters(text):
    """A text as it is compared: its words in lower case, without punctuation or hyphens."""
    return " ".join(re.sub(r"[^\w\s]|_", "", text.lower()).split())


def _try_to_record(file, folder):
    try:
        record.record(file, folder)
        return None
    except ValueError as error:  # a line that the voice cannot say in its time
        return str(error)


def record_voice(name, folder):
    """Records every line; one that cannot be said in its time is left out, and so is missed."""
    speech.use_voice(name)
    with ProcessPoolExecutor(record.WORKERS) as pool:
        failures = [failure for failure in pool.map(partial(_try_to_record, folder=folder), SPOKEN)
                    if failure]
    with contextlib.redirect_stdout(sys.stderr):  # the report alone goes to the output
        faults = [file for file in SPOKEN if (folder / file).exists() and not record.check(file, folder)]
    for problem in failures + [f"{len(faults)} of the lines fail their checks"] * bool(faults):
        print(f"{name}: {problem}", file=sys.stderr)


def _show(revision, path):
    return subprocess.check_output(["git", "show", f"{revision}:{path}"], cwd=ROOT)


def take_revision(revision, folder):
    """Copies a revision's spoken files, and gives what its own table says in each of them, which
    may be worded or punctuated otherwise than today's."""
    for file in SPOKEN:
        (folder / file).write_bytes(_show(revision, f"assets/sounds/{file}"))
    said = {node.keys[number].value + ".mp3": value.value
            for node in ast.walk(ast.parse(_show(revision, TABLE)))
            if isinstance(node, ast.Dict)
            for number, value in enumerate(node.values)
            if isinstance(node.keys[number], ast.Constant) and isinstance(value, ast.Constant)}
    return {file: said.get(file, text).replace("*", "") for file, text in SPOKEN.items()}


def hear(recogniser, folder):
    """What the recogniser makes of each line, as the game plays it; a line that is missing is
    heard as silence."""
    sounds = [speech.as_heard(inspection.decode(folder / file).mean(axis=1) if (folder / file).exists()
                              else np.zeros(0)) for file in SPOKEN]
    heard = recogniser([{"raw": sound, "sampling_rate": speech.LISTENING_RATE} for sound in sounds],
                       batch_size=8, generate_kwargs={"language": "english", "task": "transcribe"})
    return [each["text"].strip() for each in heard]


def _pitch_range(path):
    return inspection.pitch_range(inspection.decode(path).mean(axis=1)) if path.exists() else None


def pitch_ranges(folder):
    """How far each line's pitch moves, in semitones; None for a line that is missing."""
    with ProcessPoolExecutor(record.WORKERS) as pool:
        return dict(zip(SPOKEN, pool.map(_pitch_range, [folder / file for file in SPOKEN])))


def pitch_report(label, spoken, ranges):
    """Each mood's median range, and the cheering lines that sound flat."""
    medians = [np.median([ranges[file] for file in SPOKEN if MOOD_OF[file] == mood
                          and ranges[file] is not None]) for mood in MOODS.values()]
    cheering = [file for file in SPOKEN if MOOD_OF[file] == "cheering" and ranges[file] is not None]
    flat = [f'    "{spoken[file]}" {ranges[file]:.1f}' for file in cheering if ranges[file] < FLAT]
    row = "".join(f"{median:10.1f}" for median in medians)
    return f"{label:30}{row}  {len(flat):6} of {len(cheering)}", flat


def report(label, spoken, heard):
    exact = [letters(said) == letters(got) for said, got in zip(spoken, heard)]
    errors = sum(edits(letters(said).split(), letters(got).split()) for said, got in zip(spoken, heard))
    total = sum(len(letters(said).split()) for said in spoken)
    misses = [f'    "{said}" heard as "{got}"' for said, got, same in zip(spoken, heard, exact) if not same]
    return f"{label:30} {sum(exact):3} of {len(SPOKEN)}  {100 * errors / total:5.1f} %", misses


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("voices", nargs="*", metavar="VOICE", help=f"a voice of {speech.VOICES}")
    parser.add_argument("--revision", action="append", default=[],
                        help="also the files of this revision, such as HEAD")
    arguments = parser.parse_args()

    from transformers import pipeline

    recogniser = pipeline("automatic-speech-recognition", model=RECOGNISER, device="cpu")
    rows, pitches = [], []
    with tempfile.TemporaryDirectory() as temporary:
        for number, source in enumerate(arguments.revision + arguments.voices):
            folder = Path(temporary) / str(number)
            folder.mkdir()
            if number < len(arguments.revision):
                spoken = take_revision(source, folder)
            else:
                record_voice(source, folder)
                spoken = SPOKEN
            rows.append(report(source, spoken.values(), hear(recogniser, folder)))
            pitches.append(pitch_report(source, spoken, pitch_ranges(folder)))
            print(rows[-1][0], pitches[-1][0], sep="\n", file=sys.stderr, flush=True)

    print(f"{'voice':30} word for word  word error rate")
    for row, _ in rows:
        print(row)
    print(f"\n{'pitch range, semitones':30}{''.join(f'{mood:>10}' for mood in MOODS.values())}"
          f"  cheering under {FLAT}")
    for row, _ in pitches:
        print(row)
    for (row, misses) in rows:
        if misses:
            print(f"\n{row.split()[0]} misses:", *misses, sep="\n")
    for (row, flat) in pitches:
        if flat:
            print(f"\n{row.split()[0]} cheering lines under {FLAT} semitones:", *flat, sep="\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
