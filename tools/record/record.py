#!/usr/bin/env python3
"""Records the game's voices, effects and music into assets/sounds/, and checks the files."""

import argparse
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import dsp
import effects
import inspection
import mastering
import music
import voice
from voice import speech

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"
# Each process that speaks holds a voice and a recogniser.
WORKERS = min(8, os.cpu_count() or 1)
SOUNDS = {sound.file: sound for sound in voice.SOUNDS + effects.SOUNDS + music.SOUNDS}


def record(file, folder=FOLDER):
    sound = SOUNDS[file]
    dsp.seed(sound.name)
    mastered = mastering.master(sound.make(), sound.loudness, sound.loops)
    mastering.encode(mastered, folder / file, sound.loops)


def write_voice_list():
    spoken = sorted(file for file, sound in SOUNDS.items() if sound.spoken)
    (FOLDER / "voices.txt").write_text("".join(file + "\n" for file in spoken))


def check(file, folder=FOLDER):
    """Prints a file's measures and says whether they are in order."""
    measures = inspection.measure(folder / file)
    faults = inspection.faults(SOUNDS[file], measures)
    print(f"{measures}  {file}" + "".join(f"  FAULT: {fault}" for fault in faults))
    return not faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("files", nargs="*", metavar="FILE", help='such as "hammer.mp3"; default: all')
    parser.add_argument("--check", action="store_true", help="only check, record nothing")
    parser.add_argument("--voice", default=speech.DEFAULT_VOICE,
                        help=f"the speaking voice, by its name in {speech.VOICES}; default: %(default)s")
    arguments = parser.parse_args()
    files = arguments.files or list(SOUNDS)
    if unknown := set(files) - set(SOUNDS):
        parser.error(f"no such sound: {', '.join(sorted(unknown))}")

    if not arguments.check:
        if any(SOUNDS[file].spoken for file in files):
            speech.use_voice(arguments.voice)
        with ProcessPoolExecutor(WORKERS) as pool:
            list(pool.map(record, files))
        write_voice_list()
    return 0 if all([check(file) for file in files]) else 1


if __name__ == "__main__":
    sys.exit(main())
