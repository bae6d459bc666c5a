"""Buttons, windows and rewards. Tuned ones are in C major, like the music."""

from catalogue import FAINT, SOFT
from dsp import between, decay, glide, hertz, hiss, mix, room, scatter, series, swell, tone, wobble
from effects.materials import pop, slide, tick, whoosh, wood
from effects.registry import add, effect
from instruments import bell, marimba, steel_pan

GLINTS = [hertz(note) for note in "C7 D7 E7 G7 A7 C8".split()]


def run(instrument, notes, interval, seconds=0.6):
    return series(interval, (instrument(hertz(note), seconds) for note in notes.split()))


def glitter(seconds):
    def glint(along):
        return (1 - 0.8 * along) * bell(GLINTS[int(between(0, len(GLINTS)))], 0.2)

    return mix(scatter(seconds, int(24 * seconds), glint),
               0.1 * hiss(seconds, 5000, 9000) * swell(seconds, 0.2))


def sparkle(notes, interval):
    return room(mix(run(bell, notes, interval, 0.5), (0.08, 0.25 * glitter(0.6))), 0.7, 0.3)


add("tap button", lambda: pop(660))
add("Other button", lambda: series(0.05, [pop(520), 0.8 * pop(780)]))
add("tap button in open passport window", lambda: mix(pop(500, 0.03), 0.3 * wood(900, 0.012)))
add("key tap button", lambda: mix(wood(1050, 0.015), (0.03, 0.7 * pop(780))))
add("play button", lambda: mix(run(marimba, "G5 C6", 0.08, 0.1), 0.15 * whoosh(0.3, 700, 2200)))
add("Tap Wrong Option", lambda: run(marimba, "E4 C4", 0.15, 0.2), SOFT)
add("object selection sticker", lambda: mix(pop(700), (0.05, 0.5 * run(bell, "E6 A6", 0.06, 0.35))))
add("object put in hand", lambda: mix(pop(420, 0.035), (0.06, 0.6 * marimba(hertz("G5"), 0.1))))
add("object put in shadow", lambda: mix(wood(330), (0.04, 0.6 * run(marimba, "E5 C6", 0.08, 0.1))))

add("PARTICLE", lambda: sparkle("C6 E6 G6 C7", 0.055), SOFT)
add("sparkle for objects", lambda: sparkle("G5 C6 D6 G6 C7", 0.05), SOFT)
add("gift sparkle", lambda: sparkle("C6 G6 E6 C7 G6 E7", 0.075), SOFT)
add("Umbrella change sparkle", lambda: sparkle("E6 G6 A6 C7 E7", 0.04), SOFT)
add("background change sparkle", lambda: sparkle("C5 E5 G5 A5 C6 D6 E6 G6 A6 C7", 0.035), SOFT)


@effect("PARTICLE 1")
def fanfare():
    tune = mix(run(steel_pan, "G4 C5 E5 G5", 0.11, 0.2), (0.55, steel_pan(hertz("E5"), 0.2)))
    chord = mix(0.5 * run(steel_pan, "C4 E5 G5 C6", 0.012, 1.2), 0.3 * run(bell, "C6 E6 G6 C7", 0.07))
    popper = mix(pop(350, 0.03), 0.4 * tick(1800, 0.02))
    return room(mix(0.6 * popper, tune, (0.68, chord), (0.7, 0.15 * glitter(1.3))), 0.9, 0.25)


@effect("321 go", limit=4.0)
def countdown():
    """Notes, not words, because the maze's first instruction is spoken over it."""
    counts = [0.8 * run(marimba, "G4 G5", 0, 0.5)] * 3
    return room(series(1.0, counts + [0.6 * run(steel_pan, "C5 E5 G5 C6", 0.025, 0.5)]))


@effect("window pop up open", SOFT)
def window_opens():
    return mix(0.6 * slide(0.24, 330, 520, 990), 0.25 * whoosh(0.3, 500, 2500), (0.2, pop(900)))


@effect("window pop up close", SOFT)
def window_closes():
    return mix(0.6 * slide(0.26, 990, 620, 330), 0.25 * whoosh(0.3, 2500, 500), (0.22, pop(350)))


@effect("character jump")
def boing():
    spring = glide(0.55, 190, 380, 470, 520, 540) * wobble(0.55, 17, 0.09)
    return decay(tone(spring, (1, 0.5, 0.25, 0.1)), 0.15, rise=0.004)


@effect("Bird sound - Main Screen", FAINT, limit=2.0)
def birds():
    def chirp(seconds, *pitches):
        return tone(glide(seconds, *pitches) * wobble(seconds, 70, 0.015), (1, 0.06)) * swell(seconds)

    call = series(0.17, [chirp(0.11, 2300, 3500, 2900), chirp(0.11, 2400, 3700, 3000)])
    trill = series(0.065, (0.6 * chirp(0.045, 3700 - 90 * n, 2700 - 60 * n) for n in range(5)))
    answer = 0.35 * chirp(0.24, 2000, 2700, 2650, 2100)
    return room(mix(call, (0.5, trill), (1.15, answer)), 0.5, 0.25)
