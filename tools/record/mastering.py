"""From a raw signal to an MP3 file: trimmed, levelled, limited and encoded."""

import subprocess
import tempfile

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

from dsp import RATE, fade, gain, highpass, samples

CEILING = gain(-2.5)  # leaves room for the encoder's overshoot
FRAME = 1152  # samples in an MP3 frame


def loudness(sound):
    """K-weighted loudness in LUFS of a sound's loud part, in blocks short enough for a click."""
    shelf = [1.53084, -2.65098, 1.16908], [1, -1.66366, 0.71260]
    weighted = highpass(signal.lfilter(*shelf, sound, axis=0), 50)
    power = (weighted**2).reshape(len(sound), -1).mean(axis=1)
    block = samples(0.15)
    blocks = ndimage.uniform_filter1d(np.pad(power, block), block)
    return 10 * np.log10(blocks[blocks > blocks.max() / 10].mean()) - 0.691


def _trim(sound):
    level = np.abs(sound) / np.abs(sound).max()
    start = max(0, np.argmax(level > gain(-36)) - samples(0.002))
    end = len(sound) - np.argmax(level[::-1] > gain(-52))
    return fade(sound[start:end], 0.0005, 0.015)


def _limit(sound):
    """Turns the level down smoothly around each peak that passes the ceiling."""
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    needed = CEILING / np.maximum(peaks, CEILING)
    width = samples(0.008)
    smooth = ndimage.uniform_filter1d(ndimage.minimum_filter1d(needed, 2 * width), width)
    return (sound.T * smooth).T


def master(sound, target, loops):
    if not loops:
        sound = _trim(highpass(sound, 60))
    for _ in range(2):  # the second pass makes up what the limiter took
        sound = _limit(sound * gain(target - loudness(sound)))
    return sound


def _lame(sound, path):
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        wavfile.write(wave.name, RATE, np.round(sound * 32767).astype(np.int16))
        options = ["--quiet", "--noreplaygain", "-V", "5", "-q", "2", "--resample", str(RATE / 1000)]
        subprocess.check_call(["lame", *options, wave.name, path])


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    return crc


def _skip_margins(path, margin):
    """Adds `margin` to the delay and the padding in the LAME tag, which decoders leave out."""
    data = bytearray(path.read_bytes())
    tag = data.index(b"LAME")
    gaps, checksum = slice(tag + 21, tag + 24), slice(tag + 34, tag + 36)
    twelve_bits_each = int.from_bytes(data[gaps], "big") + (margin << 12 | margin)
    data[gaps] = twelve_bits_each.to_bytes(3, "big")
    data[checksum] = _crc16(data[: checksum.start]).to_bytes(2, "big")
    path.write_bytes(data)


def encode(sound, path, loops):
    """A loop is encoded between its own end and beginning, so the encoder sees no edge to smear."""
    if loops:
        _lame(np.concatenate([sound[-FRAME:], sound, sound[:FRAME]]), path)
        _skip_margins(path, FRAME)
    else:
        _lame(sound, path)
