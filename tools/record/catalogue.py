"""What the recorder knows about a sound, and the loudness of each kind (LUFS)."""

from dataclasses import dataclass
from typing import Callable, Optional

VOICE = -17
EFFECT = -21
SOFT = -25  # goes on for a while, or lies under a voice
FAINT = -30  # heard every few seconds, or many times at once
MUSIC = -28


@dataclass(frozen=True)
class Sound:
    name: str  # the file's name without ".mp3"; stray spaces are part of it
    make: Callable
    loudness: float
    limit: Optional[float] = None  # seconds until the game cuts it off or says the next line
    loops: bool = False
    spoken: bool = False

    @property
    def file(self):
        return self.name + ".mp3"
