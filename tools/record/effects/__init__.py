"""The sound effects. Each module adds its own to SOUNDS when it is imported."""

from effects import children, chimes, handling, liquids, machines
from effects.registry import SOUNDS
