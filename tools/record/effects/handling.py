"""Things that are put down, rubbed, knocked and opened."""

from catalogue import SOFT
from dsp import between, fade, glide, hiss, mix, room, roughness, scatter, series, swell, tone, wobble
from effects.materials import (crackle, glass, metal, pop, rustle, slide, squeak, thump, tick,
                               whoosh, wood)
from effects.registry import add, effect


def to_and_fro(low, high):
    """Two strokes that fill the half second after which a rubbing sound starts again."""
    return series(0.24, [rustle(0.25, low, high), 0.8 * rustle(0.25, high, low)])


# Cloth and brushes
add("towel put", lambda: mix(rustle(0.3, 1800, 800), (0.14, 0.6 * thump(190, 0.035))))
add("towel put in bucket",
    lambda: mix(0.6 * rustle(0.22, 2000, 700), (0.13, thump(170)), (0.15, 0.3 * crackle(0.18, 9, 1500))))
add("pillow put", lambda: mix(thump(140, 0.07), 0.6 * rustle(0.45, 900, 450, peak=0.1)))
add("put on bed", lambda: mix(thump(150, 0.06), 0.4 * rustle(0.3, 1400, 600), (0.2, 0.4 * thump(180))))
add("bed sheet drag", lambda: mix(rustle(0.7, 600, 1500, 2200), (0.55, 0.6 * rustle(0.25, 900, 500))), SOFT)
add("towel", lambda: mix(to_and_fro(700, 1400), (0.28, 0.4 * squeak(0.13, 1100, 1500))), SOFT, 0.5)
add("duster cleaner", lambda: to_and_fro(1200, 2400), SOFT, 0.5)
add("color paint", lambda: mix(to_and_fro(900, 1900), 0.25 * crackle(0.42, 22, 2200)), SOFT, 0.5)
add("broom duster cleaner",
    lambda: series(0.27, (rustle(0.24, 1600, 3400, peak=0.55) for _ in range(3))), SOFT)


@effect("bandage", SOFT, limit=1.0)
def bandage_unrolls():
    def pull():
        return rustle(0.42, 1100, 2400, peak=0.6) * (1 + 0.7 * tone(glide(0.42, 45, 110)))

    return mix(series(0.4, [pull(), pull()]), (0.82, 0.9 * thump(260, 0.02)))


# Furniture, luggage and litter
add("Umbrella tap", lambda: mix(wood(700, 0.012), 0.5 * rustle(0.2, 900, 1900)))
add("thorn pick", lambda: mix(0.3 * metal(2400, 0.012), (0.04, pop(1100)), (0.05, 0.3 * slide(0.1, 900, 1700))))
add("pass out", lambda: mix(0.6 * rustle(0.2, 1500, 3200, peak=0.6), (0.17, wood(1300, 0.012))))
add("hammer", lambda: room(mix(wood(310, 0.04), 0.4 * metal(1750, 0.03), 0.6 * thump()), 0.3), limit=0.5)


@effect("Umbrella open")
def umbrella_opens():
    canopy = mix(thump(165, 0.06), 0.5 * rustle(0.3, 1300, 600, peak=0.1) * wobble(0.3, 24, 0.6))
    return mix(0.3 * wood(1400, 0.008), 0.45 * whoosh(0.28, 500, 2000, peak=0.8), (0.24, canopy))


@effect("dust put in dustbin")
def litter_drops():
    bounces = [(0.1, metal(270, 0.06)), (0.24, 0.45 * metal(285, 0.05)), (0.32, 0.2 * metal(275))]
    return mix(0.9 * crackle(0.14, 14, 2600), (0.1, thump(160)), *bounces)


@effect("dustbin & bucket come in-out", SOFT, limit=1.5)
def bins_roll():
    rattle = scatter(0.65, 11, lambda _: between(0.1, 0.3) * wood(between(350, 600), 0.015))
    return mix(0.6 * whoosh(0.8, 350, 900, 450), rattle, (0.68, 0.7 * thump(170)), (0.68, 0.2 * metal(320)))


@effect("beg put ib trolly")
def bag_lands():
    """The bag is in the air for half a second."""
    landing = mix(thump(140, 0.06), 0.4 * wood(260), (0.03, 0.15 * metal(930)), (0.12, 0.08 * metal(1010)))
    return mix(0.25 * whoosh(0.42, 700, 1500, 600, peak=0.2), (0.45, landing))


# Doors
add("door knock", lambda: room(series(0.16, (wood(pitch, 0.028) for pitch in (215, 225, 205))), 0.3))


def latch():
    return series(0.06, [0.6 * metal(1250, 0.01), wood(780, 0.014)])


@effect("door open", SOFT, limit=1.0)
def door_opens():
    hinge = 0.3 * squeak(0.6, 380, 470, 450, 620) * wobble(0.6, 31, 0.6)
    return room(mix(latch(), (0.14, hinge), (0.1, 0.15 * whoosh(0.7, 300, 700))), 0.3)


@effect("door close")
def door_closes():
    """The door swings for four frames of 0.2 s."""
    swing = mix(0.15 * whoosh(0.8, 700, 300, peak=0.2), 0.12 * squeak(0.5, 560, 450, 370))
    return room(mix(swing, (0.78, mix(thump(130), 0.6 * wood(190, 0.04))), (0.79, 0.4 * latch())), 0.3)


@effect("sliding door close")
def door_slides():
    rollers = fade(hiss(0.26, 250, 1400) * wobble(0.26, 42, 0.5), 0.03, 0.04)
    return mix(0.4 * rollers, 0.2 * whoosh(0.28, 1200, 2600), (0.24, wood(290)), (0.24, 0.5 * thump()))


# Glass and ice
add("glass part put in window",
    lambda: room(mix(0.4 * tick(), glass(1760, 0.05), (0.07, 0.7 * glass(2349, 0.09)))), SOFT)


@effect("jar break", limit=0.5)
def jar_cracks():
    shards = scatter(0.28, 12, lambda along: (0.5 - 0.4 * along) * glass(between(1800, 4200), 0.025))
    return mix(glass(1180, 0.05), 0.6 * wood(520, 0.015), 0.6 * tick(3000, 0.012), (0.03, shards))


@effect("ice bag", SOFT)
def ice_rattles():
    def shake():
        cubes = scatter(0.2, 8, lambda _: between(0.3, 1) * glass(between(1300, 2900), 0.012))
        return mix(cubes, 0.3 * rustle(0.25, 1500, 900))

    chill = 0.12 * hiss(0.6, 3000, 6000) * roughness(0.6, 40, 0.2) * swell(0.6, 0.3)
    return mix(series(0.27, [shake(), shake(), 0.5 * shake()]), (0.5, chill))
