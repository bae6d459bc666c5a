"""Switches, motors and sparks."""

from catalogue import SOFT
from dsp import fade, glide, hertz, hiss, mix, roughness, series, swell, tone, wobble
from effects.materials import beep, bubbles, crackle, metal, motor, rustle, tick, whoosh, wood
from effects.registry import add, effect

add("switch on off", lambda: series(0.055, [0.6 * wood(1500, 0.006), wood(950, 0.01)]), SOFT)
add("scan machine door open",
    lambda: mix(wood(900, 0.01), 0.4 * motor(0.4, 150, 230, 250), (0.4, 0.7 * wood(600, 0.015))), SOFT)


@effect("camera click", SOFT)
def shutter():
    def blade(pitch):
        return mix(tick(3000, 0.008), 0.6 * metal(pitch, 0.008), 0.5 * wood(pitch / 3, 0.01))

    return mix(blade(1900), (0.02, 0.15 * hiss(0.07, 1500, 4500) * swell(0.07)), (0.09, blade(1450)),
               (0.17, 0.15 * motor(0.22, 300, 380)))


@effect("vaccume cleaner", SOFT, limit=0.5)
def vacuum_cleaner():
    """Even from end to end, as it is played over and over."""
    whine = 0.1 * tone(1180 * wobble(0.5, 4, 0.01))
    return fade(0.6 * motor(0.5, 196, 200, 196) + 0.6 * hiss(0.5, 350, 2600) + whine, 0.015)


@effect("scanning", SOFT)
def scanner():
    """Half-second sweeps: the X-ray plays only the first, and cuts the sound in the gap after it."""
    def sweep(*pitches):
        beam = tone(glide(0.47, *pitches) * wobble(0.47, 22, 0.03), (1, 0.2, 0.1))
        return fade(0.6 * beam + 0.4 * motor(0.47, 130, 130), 0.03, 0.08)

    return series(0.5, [sweep(520, 880, 620), sweep(520, 880, 620), sweep(520, 780, 1040)])


@effect("ticket machine", SOFT, limit=1.0)
def printer():
    def row():
        return mix(0.5 * motor(0.15, 260, 270), series(0.014, (0.5 * tick(2000) for _ in range(10))))

    return mix(series(0.19, (row() for _ in range(4))), (0.76, 0.7 * rustle(0.18, 1800, 3200)))


@effect("blood check machine", SOFT, limit=2.0)
def analyser():
    spin = 0.45 * motor(1.75, 110, 210, 240, 240, 130) * wobble(1.75, 5, 0.35)
    thinking = series(0.2, (0.4 * beep(hertz(note)) for note in "C6 G5 E6 A5 D6 G5 E6".split()))
    return mix(spin, 0.25 * bubbles(1.5, 16, 500, 1200), (0.1, thinking), (1.7, 0.6 * beep(hertz("G6"), 0.22)))


@effect("cable joint", SOFT, limit=0.5)
def sparks():
    buzz = tone(glide(0.45, 120, 126), (0.3, 0.5, 0.5, 0.4, 0.35, 0.3, 0.2, 0.2, 0.1, 0.1))
    return mix(0.22 * buzz * roughness(0.45, 45, 0.6) * swell(0.45, 0.2), crackle(0.42, 20, 3000))


@effect("fire", SOFT)
def flames():
    """Swells gently, as it is restarted many times a second before it may play out."""
    roar = hiss(1.3, 120, 750) * roughness(1.3, 25, 0.35) * swell(1.3, 0.15)
    return mix(roar, 0.6 * whoosh(0.45, 350, 1300, 600, peak=0.3), (0.08, 1.3 * crackle(1.05, 26, 2400)))
