"""The background music."""

from catalogue import MUSIC, Sound
from music.band import perform

SOUNDS = [Sound("screeen 2", perform, MUSIC, loops=True)]
