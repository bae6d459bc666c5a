"""Measures a finished file as the game hears it: decoded by SDL2_mixer."""

import ctypes
import functools
import os
from dataclasses import dataclass

import numpy as np

from dsp import RATE, gain, samples
from mastering import loudness

LOUDNESS_TOLERANCE = 1.5  # dB
HIGHEST_PEAK = -1.0  # dB
LONGEST_LEAD = 0.04  # seconds before a sound is heard
_SIGNED_16_BITS = 0x8010
# How far a line's pitch moves: its voiced frames, in semitones around the line's own median, from
# the 5th to the 95th percentile. A frame further off than OUTLIER is the tracker's slip.
PITCH_RATE = 22050
LOWEST_PITCH, HIGHEST_PITCH = 70, 500  # Hz
OUTLIER = 7  # semitones


class _Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("data", ctypes.c_void_p), ("size", ctypes.c_uint32)]


@functools.cache
def _mixer():
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    mixer = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
    mixer.SDL_RWFromFile.restype = ctypes.c_void_p
    mixer.Mix_LoadWAV_RW.restype = ctypes.POINTER(_Chunk)
    if mixer.Mix_OpenAudioDevice(RATE, _SIGNED_16_BITS, 2, 1024, None, 0) != 0:
        raise RuntimeError("SDL2_mixer does not start")
    return mixer


def decode(path):
    """A file's samples, in two columns."""
    source = ctypes.c_void_p(_mixer().SDL_RWFromFile(bytes(path), b"rb"))
    chunk = _mixer().Mix_LoadWAV_RW(source, 1)
    if not chunk:
        raise RuntimeError(f"{path} is missing or damaged")
    data = ctypes.string_at(chunk.contents.data, chunk.contents.size)
    _mixer().Mix_FreeChunk(chunk)
    return np.frombuffer(data, "<i2").reshape(-1, 2) / 32768


@dataclass(frozen=True)
class Measures:
    seconds: float
    loudness: float
    peak: float
    lead: float
    seamless: bool

    def __str__(self):
        return (f"{self.seconds:6.2f} s {self.loudness:6.1f} LUFS  peak {self.peak:5.1f} dB  "
                f"lead {1000 * self.lead:3.0f} ms")


def _is_seamless(sound):
    """True if the end leads into the beginning with neither a jump nor a gap."""
    reach = samples(0.02)
    joint = np.concatenate([sound[-reach:, 0], sound[:reach, 0]])
    bends = np.abs(np.diff(joint, 2))
    at_seam = slice(reach - 2, reach)
    quietest = np.convolve(np.abs(joint), np.ones(reach // 4), "valid").min() / (reach // 4)
    return bends[at_seam].max() <= np.delete(bends, at_seam).max() and quietest > gain(-60)


def measure(path):
    sound = decode(path)
    level = np.abs(sound).max(axis=1)
    return Measures(
        seconds=len(sound) / RATE,
        loudness=loudness(sound),
        peak=20 * np.log10(level.max()),
        lead=np.argmax(level > level.max() * gain(-30)) / RATE,
        seamless=_is_seamless(sound))


def pitch_range(sound):
    """How many semitones a line's pitch moves, as the listener hears its tune; 0 for a line with
    too little voice to tell."""
    import librosa

    heard = librosa.resample(np.asarray(sound, float), orig_sr=RATE, target_sr=PITCH_RATE)
    pitch, voiced, _ = librosa.pyin(heard, fmin=LOWEST_PITCH, fmax=HIGHEST_PITCH, sr=PITCH_RATE)
    pitch = pitch[voiced & np.isfinite(pitch)]
    if len(pitch) < 2:
        return 0.0
    semitones = 12 * np.log2(pitch / np.median(pitch))
    semitones = semitones[np.abs(semitones) <= OUTLIER]
    return float(np.percentile(semitones, 95) - np.percentile(semitones, 5))


def faults(sound, measures):
    checks = {
        f"not at {sound.loudness} LUFS": abs(measures.loudness - sound.loudness) > LOUDNESS_TOLERANCE,
        "too near clipping": measures.peak > HIGHEST_PEAK,
        "starts late": measures.lead > LONGEST_LEAD,
        f"longer than {sound.limit} s": sound.limit and measures.seconds > sound.limit,
        "has a seam": sound.loops and not measures.seamless,
    }
    return [fault for fault, found in checks.items() if found]
