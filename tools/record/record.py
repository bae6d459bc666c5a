#!/usr/bin/python3
"""Records the game's voices, effects and music into assets/sounds/, and checks the files."""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import dsp
import effects
import inspection
import mastering
import music
import voice

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"
SOUNDS = {sound.file: sound for sound in voice.SOUNDS + effects.SOUNDS + music.SOUNDS}


def record(file):
    sound = SOUNDS[file]
    dsp.seed(sound.name)
    mastered = mastering.master(sound.make(), sound.loudness, sound.loops)
    mastering.encode(mastered, FOLDER / file, sound.loops)


def write_voice_list():
    spoken = sorted(file for file, sound in SOUNDS.items() if sound.spoken)
    (FOLDER / "voices.txt").write_text("".join(file + "\n" for file in spoken))


def check(file):
    """Prints a file's measures and says whether they are in order."""
    measures = inspection.measure(FOLDER / file)
    faults = inspection.faults(SOUNDS[file], measures)
    print(f"{measures}  {file}" + "".join(f"  FAULT: {fault}" for fault in faults))
    return not faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("files", nargs="*", metavar="FILE", help='such as "hammer.mp3"; default: all')
    parser.add_argument("--check", action="store_true", help="only check, record nothing")
    arguments = parser.parse_args()
    files = arguments.files or list(SOUNDS)
    if unknown := set(files) - set(SOUNDS):
        parser.error(f"no such sound: {', '.join(sorted(unknown))}")

    if not arguments.check:
        with ProcessPoolExecutor() as pool:
            list(pool.map(record, files))
        write_voice_list()
    return 0 if all([check(file) for file in files]) else 1


if __name__ == "__main__":
    sys.exit(main())
