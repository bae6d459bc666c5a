"""Water, drinks, sprays and air."""

from catalogue import FAINT, SOFT
from dsp import (curve, decay, fade, glide, hiss, mix, moving_hiss, room, roughness, series,
                 steady_loop, swell, tone, wrap)
from effects.materials import bubble, bubbles, pop, slide, squeak, thump, tick, whoosh
from effects.registry import add, effect


def gulp():
    throat = tone(glide(0.14, 330, 170, 210, 420), (1, 0.5, 0.2)) * swell(0.14, 0.3)
    return mix(0.15 * tick(1200), throat, (0.09, 0.5 * bubble(430)))


def slurp(seconds):
    air = moving_hiss(seconds, (1000, 1500, 2300), 0.3) * roughness(seconds, 70, 0.6)
    return mix(0.3 * air * swell(seconds, 0.5), 0.4 * bubbles(seconds, int(55 * seconds), 600, 1800))


def mist(seconds):
    return moving_hiss(seconds, (4200, 4200), 0.8) * roughness(seconds, 200, 0.08)


add("juice drink", lambda: series(0.8, (mix(slurp(0.5), (0.52, gulp())) for _ in range(3))), SOFT, 2.5)
add("syrup sip", lambda: mix(slurp(0.55), (0.7, gulp())), SOFT)
add("bubble mask", lambda: room(mix(bubbles(1.5, 30, 300, 1100), 0.1 * whoosh(1.5, 400, 600))), SOFT, 2.0)
add("Spray", lambda: fade(mist(0.48) * curve(0.48, 1, 0.85, 0.75), 0.015, 0.08), SOFT, 0.5)
add("Ph4_spray", lambda: steady_loop(mist(2.3)), FAINT, loops=True)
# Started anew at each move of the finger, so that many play at once.
add("AC gas", lambda: moving_hiss(0.25, (2400, 3000), 0.7) * swell(0.25, 0.3), FAINT - 3)


@effect("color fill tap")
def paint_splats():
    return mix(pop(380, 0.035), 0.3 * decay(hiss(0.2, 700, 3000), 0.03), (0.06, 0.45 * bubbles(0.12, 4, 600, 1300)))


@effect("water pour", SOFT, loops=True)
def tap_runs():
    stream = steady_loop(hiss(3.3, 600, 4500) * roughness(3.3, 50, 0.25))
    return 0.25 * stream + wrap(mix(0.5 * bubbles(3, 520, 800, 3600), 0.6 * bubbles(3, 60, 350, 900)), 3)


@effect("water pump", limit=1.5)
def water_gun():
    def squirt():
        jet = moving_hiss(0.3, (1800, 3400, 2400), 0.6) * roughness(0.3, 120, 0.3) * swell(0.3, 0.15)
        return mix(0.4 * pop(320), 0.6 * jet, (0.1, 0.45 * bubbles(0.25, 16, 700, 2400)))

    return series(0.45, (squirt() for _ in range(3)))


@effect("tube air fill", SOFT, limit=2.5)
def pump_inflates():
    def stroke(pitch):
        air = whoosh(0.36, 2.5 * pitch, 5 * pitch, peak=0.3)
        return mix(air, (0.06, 0.3 * squeak(0.26, pitch, 1.25 * pitch)), (0.3, 0.4 * thump(200, 0.02)))

    return series(0.46, map(stroke, (330, 392, 466, 554)))


@effect("oxygen mask", SOFT)
def deep_breaths():
    def breath():
        return series(0.55, [whoosh(0.55, 1100, 1900, peak=0.6), 0.8 * whoosh(0.6, 1100, 600, peak=0.25)])

    return mix(0.8 * pop(300), series(1.2, [breath(), 0.8 * breath()]))


@effect("injection suck blood", SOFT, limit=1.0)
def syringe_draws():
    return mix(0.6 * pop(900, 0.012), (0.05, 0.5 * slide(0.7, 400, 560, 950)), (0.08, 0.6 * slurp(0.6)),
               (0.76, pop(1050)))
