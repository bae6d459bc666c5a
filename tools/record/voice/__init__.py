"""The spoken lines."""

from functools import partial

from catalogue import VOICE, Sound
from voice.lines import LIMITS, LINES
from voice.speech import speak

SOUNDS = [
    Sound(name, partial(speak, text, mood, LIMITS.get(name)), VOICE, LIMITS.get(name), spoken=True)
    for mood, lines in LINES.items()
    for name, text in lines.items()
]
