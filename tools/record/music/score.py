"""A calypso in C major.

A bar is a chord and eight quavers; "-" holds the note before it and "." is a rest.
"""

from dataclasses import dataclass
from typing import Callable, Optional

from instruments import bell, flute, marimba, steel_pan

BEATS_A_MINUTE = 112

# The bass's root and fifth, and the ukulele's four strings.
CHORDS = {
    "C": ("C3 G2", "G4 C4 E4 C5"),
    "D7": ("D3 A2", "A4 D4 F#4 C5"),
    "Dm": ("D3 A2", "A4 D4 F4 A4"),
    "Em": ("E2 B2", "G4 E4 G4 B4"),
    "F": ("F2 C3", "A4 C4 F4 A4"),
    "G": ("G2 D3", "G4 D4 G4 B4"),
    "G7": ("G2 D3", "G4 D4 F4 B4"),
    "Am": ("A2 E3", "A4 C4 E4 A4"),
}

THEME = [
    ("C", "E5 - G5 E5 - C5 D5 E5"),
    ("F", "F5 - A5 F5 - - C5 ."),
    ("G", "D5 - G5 D5 - B4 C5 D5"),
    ("C", "E5 - C5 G4 - - . ."),
    ("C", "E5 - G5 E5 - C5 D5 E5"),
    ("F", "F5 - A5 C6 - A5 F5 ."),
    ("G7", "G5 - F5 D5 - B4 D5 -"),
    ("C", "C5 - - - . . . ."),
]

# Fills the theme's long notes.
ANSWER = [
    ". . . . . . . .",
    ". . . . A5 C6 - .",
    ". . . . . . . .",
    ". . . . E6 D6 C6 -",
    ". . . . . . . .",
    ". . . . . . . .",
    ". . . . . . . .",
    ". . G5 C6 E6 G6 - .",
]

BREEZE = [
    ("F", "A5 - - G5 F5 - A5 -"),
    ("G", "G5 - - F5 D5 - - ."),
    ("Em", "G5 - - E5 B4 - G5 -"),
    ("Am", "E5 - - D5 C5 - - ."),
    ("Dm", "F5 - - E5 D5 - F5 -"),
    ("F", "A5 - - G5 F5 - C5 -"),
    ("D7", "D5 - F#5 A5 - F#5 D5 -"),
    ("G7", "G5 - - . G4 B4 C5 D5"),
]

PADDLING = [
    ("Am", "A4 C5 E5 . E5 . D5 C5"),
    ("Em", "B4 . G4 . B4 - . ."),
    ("F", "A4 C5 F5 . F5 . E5 D5"),
    ("C", "E5 . C5 . G4 - . ."),
    ("Dm", "D5 F5 A5 . A5 . G5 F5"),
    ("C", "E5 . G5 . C5 - D5 E5"),
    ("F", "F5 . A4 . C5 - F5 E5"),
    ("G7", "D5 - . G4 - B4 D5 ."),
]

# One bar of each accompanist. The bass plays the Root and the Fifth, the ukulele strums Down and
# Up, and the bongos are High and Low.
BASS = "R - - R F - R ."
STRUM = "D - D U - U D U"
BONGOS = "L . . H . . H L"
BONGO_FILL = "L . H H L H H H"
SHAKER = (0.7, 0.45, 1, 0.45, 0.7, 0.45, 1, 0.6)


@dataclass(frozen=True)
class Section:
    bars: list
    lead: Callable
    answer: Optional[Callable] = None
    bongos: bool = True


FORM = [
    Section(THEME, steel_pan, bongos=False),
    Section(THEME, steel_pan, answer=bell),
    Section(BREEZE, flute),
    Section(THEME, marimba, answer=flute),
    Section(PADDLING, marimba),
]
