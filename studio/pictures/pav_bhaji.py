"""Pav bhaji: potatoes and peas are boiled and mashed, then cooked into a buttery red bhaji. Its bread is in `pav`."""
import math

import numpy as np

from clay import Form, Skin, Solid, coat, cut_out, egg, fade, noise
from kit import *

MELTED_BUTTER = "#ffd84a"
raw_potato = potato(size=1.15)
boiled_potato = potato(cooked=1, size=1.3)
boiled_pea = pea(cooked=.35, size=1.15)
chopped_coriander = fenugreek_leaf(colour="#4db432", done="#3f8f2a")
GINGER_PASTE = "#f5d97c"


def salt(radius, x=0, y=0):
    """A little pile of fine crystals: each a tiny cube, lit on its upper left, with a few loose ones around."""
    def crystal(cx, cy, size, lit):
        face = mix("#a9b6c9", "#ffffff", lit)
        cube = moved(shard(size, size, .3, .12), cx, cy, rng.uniform(0, 90))
        top = moved([(-.5, -.5), (.5, -.5), (-.5, .5)], cx, cy, rng.uniform(-20, 20) - 45, size * .9)
        return path(cube, face, stroke=tone(face, -.28), stroke_width=.3) + path(top, WHITE, opacity=.35 + .5 * lit)

    piled = []
    for _ in range(round(radius ** 2 * .5)):
        reach = radius * math.sqrt(rng.uniform(0, 1)) ** 1.2
        a, b = polar(reach, rng.uniform(0, 360))
        rise = 1 - (reach / radius) ** 2
        lit = min(1, max(0, .5 + .4 * rise - (a + b) / radius * .5 + rng.uniform(-.25, .25)))
        piled.append((rise, a, b, lit))
    loose = [(0, a, b, rng.uniform(.4, 1)) for a, b in spots(round(radius * .9), radius * 1.55, 2, hole=radius * .95)]
    pile = path(blob(radius * .9, .12, 9), radial((0, "#ffffff"), (.6, "#eef2f8"), (1, "#a9b5c6"), at=(.36, .3), r=.8))
    pile += "".join(crystal(a, b, rng.uniform(2.3, 3.4), lit) for _, a, b, lit in sorted(piled + loose))
    return group(pile, x=x, y=y, filter=shadow(1.2, .3))


def grains(colour, count, radius, size=.5):
    """Dots finer than any speck, for the grit of a powder."""
    return "".join(disc(size * rng.uniform(.6, 1.3), colour, x, y) for x, y in spots(count, radius, 1))


def soft_heap(colour, radius, x=0, y=0, grit=0, light=None):
    """A ground powder that holds no shine: a low, lumpy mound in a ring of dust, gritty with darker and lighter grains."""
    edge = blob(radius * .82, .13, 9)
    shade, light = tone(colour, -.3), light or tone(colour, .4)
    lumps = "".join(path(moved(blob(radius * rng.uniform(.16, .26), .2, 7), a, b), radial((0, mix(colour, light, .75)), (.7, colour), (1, tone(colour, -.18)), at=(.35, .3), r=.8))
                    for a, b in sorted(spots(6, radius * .5, 5), key=lambda spot: sum(spot)))
    mound = path(edge, radial((0, light), (.5, colour), (1, tone(colour, -.26)), at=(.34, .28), r=.85)) + lumps
    if grit:
        mound += clipped(edge, grains(tone(colour, -.35), round(radius * 7 * grit), radius * .85) + grains(light, round(radius * 4 * grit), radius * .7, .45))
    mound = group(mound, filter=relief(.6 if grit else 1.4, .5 + .2 * grit, 0, shade))
    dust = disc(radius * 1.3, glow(colour, .6)) + grains(colour, round(radius * 3), radius * 1.4, .6) + grains(shade, round(radius), radius * 1.2, .4)
    return group(dust, group(group(mound, filter=roughen(1.5 + radius * .06, .35)), filter=shadow(1 + radius * .03, .28)), x=x, y=y)


def ginger_paste(radius, colour=GINGER_PASTE):
    """A spooned dollop of pounded ginger, heaped to a soft peak and threaded with fibres that run round it."""
    size = radius / 46
    dollop = (egg(46, 43, 15).joined(egg(30, 28, 14).shifted(-4, 4, 12), 10).joined(egg(14, 13, 10).shifted(-9, 8, 24), 8)
            .lumpy(22, 2.2).lumpy(7, .5))
    form = Form(lambda p: dollop.distance(p / size) * size, tuple(side * size for side in dollop.reach))
    seed = rng.uniform(0, 9)

    def paint(p):
        p = p / size
        reach, way = np.hypot(p[0], p[1]), np.arctan2(p[1], p[0])
        round_about = np.array([way * 7 + p[2] * .1, reach * 2.6 + p[2] * .6, p[2] * .4])
        across = np.array([way * 40 + p[2], reach * .5, p[2] * .3])
        broken = fade(noise(p, 4, seed + 4), -.1, .4)
        fibres = (1 - fade(np.abs(noise(round_about, 2.6, seed)), 0, .12)) * broken
        pale = (1 - fade(np.abs(noise(across, 2.6, seed + 3)), 0, .1)) * fade(noise(p, 5, seed + 5), .1, .5)
        return coat(colour, (tone(colour, .2), fade(noise(p, 9, seed + 1), -.2, .8) * .5), (tone(colour, -.3), fade(-p[2], -6, 6) * .7),
                    (tone(colour, -.22), fibres * .7), (tone(colour, .45), pale * .85), (tone(colour, -.3), fade(noise(p, 1.6, seed + 2), .85, .95) * .4))
    return group(cut_out(Solid(form, Skin(paint, .9, ((2.5, .03), (9, .03)), line=.6), (0, 0, 0), tip=57)), filter=shadow(1 + radius * .03, .3))


def boiled(radius):
    return group(heap(boiled_potato, radius), filter=shadow(3)) + tossed(boiled_pea, 40, radius - 8, 3)


def mashed(radius, crushed):
    """Whole pieces give way to fluff, until only flecks of pea are left."""
    share = (radius / 130) ** 2
    chunks = scatter(boiled_potato(size=1.25 - .6 * crushed), round(34 * (1 - crushed) * share), radius - 4, evenness=6)
    flecks = scatter([speck(colour="#8cc63c", size=1.9), speck(colour="#b4d858", size=2.6)], round(46 * crushed * share), radius * .86)
    peas = scatter(boiled_pea, round((40 - 26 * crushed) * share), radius * .88)
    return mash(MASHED_POTATO, radius, 1.1 - .8 * crushed) + flecks + chunks + peas


def lemon_juice():
    return liquid(LEMON_JUICE, 66, .05) + lemon_wedge(size=1.35).draw(8, 4, -24)


def butter_pat():
    return liquid(MELTED_BUTTER, 56, .2, .14) + butter(size=1.6, cooked=.15).draw(turn=-14)


def melted_butter(radius=128):
    return liquid(MELTED_BUTTER, radius, .1, .05) + bubbles(80, radius - 8, CREAM, 5)


def vegetables(cooked, **changes):
    shrunk = 1 - .22 * cooked
    return (tossed(onion(cooked=cooked, size=shrunk, **changes), 66) + tossed(tomato(cooked=cooked, size=1.08 * shrunk, **changes), 38, 118)
            + tossed(green_pepper(cooked=cooked * .8, size=shrunk, **changes), 24, 116))


def frying(cooked):
    """The vegetables soften, and their juice colours the butter."""
    juice = ramp(cooked, MELTED_BUTTER, "#f5a636", "#e8722a")
    pieces = vegetables(cooked, sauce=juice, soak=.25 * cooked)
    return melted_butter(PAN_RADIUS - 5) + coated(pieces, juice, 2 + 5 * cooked) + bubbles(round(44 * cooked), 126, "#ffeaa0", 4)


def masala(mixed):
    colour = mix("#e8722a", "#cc3c16", mixed)
    powders = stains((CHILLI_POWDER, GINGER_GARLIC, PAV_BHAJI_MASALA, CHILLI_POWDER, GINGER_GARLIC, PAV_BHAJI_MASALA), 126, 1 - mixed)
    return (melted_butter(PAN_RADIUS - 5) + gravy(colour, 108 + 26 * mixed) + coated(vegetables(1, sauce=colour, soak=.25 + .25 * mixed), colour, 6)
            + group(powders, filter=mottle(.3, .8, 6)) + swirls(colour, 120, 4, mixed * .7) + tossed(fenugreek_leaf(cooked=mixed), 22, 112))


def bhaji(mixed):
    """Streaks of mash are stirred into the masala until all is one red."""
    colour = mix("#d2461a", "#e65a1e", mixed)
    pale = mix(MASHED_POTATO, colour, .1 + .75 * mixed)
    streaks = "".join(path(ribbon(coil(10, 118, start, 170), 46 - 26 * mixed), pale) for start in range(0, 360, 90))
    streaks = group(group(streaks, filter=roughen(16, .06)), filter=relief(.09, 4, .5, tone(pale, -.12)), opacity=1 - .55 * mixed)
    bits = [potato(cooked=1, size=.6), tomato(cooked=1, size=.65), onion(cooked=.8, size=.65), green_pepper(cooked=.5, size=.6)]
    sunk = tossed([bit(sauce=colour, soak=.25 + .2 * mixed) for bit in bits], 64, 130)
    return (gravy(colour, PAN_RADIUS + 1) + coated(sunk, colour, 3) + streaks + coated(tossed(boiled_pea(sauce=colour, soak=.12), 20, 124), colour, 1.6)
            + tossed(chopped_coriander(cooked=mixed), 26, 120) + bubbles(round(26 * mixed), 132, mix(colour, OIL, .6), 5))


def finished_bhaji():
    """As a stall serves it, with butter melting in the middle."""
    onions = group(heap(onion(size=.8), 30), x=-62, y=54)
    return (bhaji(1) + group(liquid(MELTED_BUTTER, 44, .15, .2), butter(size=1.1, cooked=.3).draw(turn=-16), y=-8) + onions
            + lemon_wedge(size=1.15).draw(66, 56, -34) + place(coriander_leaf(size=1.15), [(-70, -36), (-44, -70), (62, -58), (4, 76)]))


BOILING = {
    "pb1_blue_potato.png": blue_tag("Potato"),
    "pb1_potato.png": bowl_of(potato),
    "pb1_yellow_peas.png": yellow_tag("Peas"),
    "pb1_peas.png": bowl_of(pea(size=1.1)),
    "pb1_pan_potato.png": pan_layer(lambda: tossed(raw_potato, 40, 128, 8)),
    "pb1_pan_peas.png": pan_of(pea(size=1.1), 52, 124),
    "pb1_pan_boil_potato_peas.png": pan_layer(lambda: liquid("#f6dc8c", PAN_RADIUS - 2, .3) + boiled(128) + bubbles(60, PAN_RADIUS - 2, CREAM, 7)),
    "pb2_bowl_potatoNew.png": pan_layer(lambda: water(126) + boiled(112) + clear_water(126, .04)),
    "pb2_bowl_potato.png": pan_layer(lambda: boiled(112) + scatter(boiled_potato, 9, 134, evenness=6, hole=104)),
    "pb3_bowl_potato.png": pan_layer(lambda: boiled(138)),
    "pb3_bowl_potato_ani1.png": pan_layer(lambda: mashed(134, .15)),
    "pb3_bowl_potato_ani2.png": pan_layer(lambda: mashed(138, .6)),
    "pb3_bowl_potato_ani3.png": pan_layer(lambda: mashed(142, 1)),
}

BOWLS = {
    "pb4_yellow_onin.png": yellow_tag("Onion"),
    "pb4_onion.png": bowl_of(onion),
    "pb4_blue_tomato.png": blue_tag("Tomato"),
    "pb4_yellow_pepper.png": yellow_tag("Green pepper"),
    "pb4_pepper.png": bowl_of(green_pepper),
    "pb4_ginger_paste.png": bowl_layer(lambda: ginger_paste(46)),
    "pb4_blue_boil_potato.png": blue_tag("Potato & peas"),
    "pb4_mashed_potato.png": bowl_layer(lambda: mashed(BOWL_RADIUS, 1)),
    "pb4_yellow_coriander.png": yellow_tag("Coriander"),
    "pb4_coriander.png": bowl_of(coriander_leaf(size=1.1)),
    "pb4_blue_lemon_juice.png": blue_tag("Lemon juice"),
    "pb4_lemon_juice.png": bowl_layer(lemon_juice),
}

BHAJI_PAN = {
    "pb4_pan_butter1.png": pan_layer(butter_pat),
    "pb4_pan_butter2.png": pan_layer(melted_butter),
    "pb4_pan_onion.png": pan_layer(lambda: tossed(onion, 66)),
    "pb4_pan_pepper.png": pan_layer(lambda: tossed(green_pepper, 24, 116)),
    "pb4_pan_chilli_powder.png": pan_layer(lambda: dusting(CHILLI_POWDER, 104) + sprinkled(CHILLI_POWDER, 56, 22, 56)),
    "pb4_pan_salt.png": pan_layer(lambda: salt(30, 44, -62)),
    "pb4_pan_pav_bhaji_masala.png": pan_powder(tone(PAV_BHAJI_MASALA, -.2), -68, -14, 58),
    "pb4_dry_fenugreek_leaf.png": pan_of(fenugreek_leaf(size=1.2), 54, 108),
    "pb4_pan_boil_potato.png": pan_layer(lambda: mashed(98, 1)),
    "pb4_pan_coriander.png": pan_layer(lambda: scatter(chopped_coriander, 26, 104) + scatter(coriander_leaf, 13, 104, evenness=8)),
    "pb4_pan_lemon_juice.png": pan_layer(lambda: group(drizzle("#fffab4", 96, 11), opacity=.85)),
    "pb4_pan_ani1.png": pan_layer(lambda: frying(.15), seed="frying"),
    "pb4_pan_ani2.png": pan_layer(lambda: frying(.55), seed="frying"),
    "pb4_pan_ani3.png": pan_layer(lambda: frying(1), seed="frying"),
    "pb4_pan_ani4.png": pan_layer(lambda: masala(0), seed="masala"),
    "pb4_pan_ani5.png": pan_layer(lambda: masala(.5), seed="masala"),
    "pb4_pan_ani6.png": pan_layer(lambda: masala(1), seed="masala"),
    "pb4_pan_ani7.png": pan_layer(lambda: bhaji(0), seed="bhaji"),
    "pb4_pan_ani8.png": pan_layer(lambda: bhaji(.5), seed="bhaji"),
    "pb4_pan_ani9.png": pan_layer(lambda: bhaji(1), seed="bhaji"),
    "pb4_pan_ani10.png": pan_layer(finished_bhaji, seed="bhaji"),
}

RECIPES = BOILING | BOWLS | BHAJI_PAN
