"""Pav bhaji: potatoes and peas are boiled and mashed, then cooked into a buttery red bhaji. Its bread is in `pav`."""
from kit import *

MELTED_BUTTER = "#ffd84a"
raw_potato = potato(size=1.15)
boiled_potato = potato(cooked=1, size=1.3)
boiled_pea = pea(cooked=.35, size=1.15)
chopped_coriander = fenugreek_leaf(colour="#4db432", done="#3f8f2a")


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
    "pb2_bowl_potatoNew.png": pan_layer(lambda: water(126) + boiled(112) + liquid(WATER, 126, .88)),
    "pb2_bowl_potato.png": pan_layer(lambda: boiled(126)),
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
    "pb4_ginger_paste.png": bowl_layer(lambda: paste(GINGER_GARLIC, 48)),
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
    "pb4_pan_salt.png": pan_powder(SALT, 44, -62, 48),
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
