"""Idli with sambar: the steaming, the vegetables and lentils that become sambar, and its tempering."""
from functools import cache
from math import dist

from kit import *

from .kitchen.utensils import grip, laid

BROTH = "#e39a26"
SIMMERED = "#f0861a"
HOT_OIL = "#f59a16"
TOOL_TURN = -58
cooked_dal = toor_dal(colour="#ffd650", size=1.15)
golden_jaggery = jaggery(colour="#e6a23a", size=1.2)


def brush():
    tuft = laid("M62 -19C36 -24 6 -36 -16 -30Q-34 0 -16 30C6 36 36 24 62 19Z", TOOL_TURN)
    hairs = "".join(stroke(f"M62 {y * .6}Q20 {y} -28 {y * 1.15}", "#b98a4c", 1.5, .8) for y in range(-25, 26, 5))
    ferrule = solid(laid("M52 -23H88Q98 -12 116 -11V11Q98 12 88 23H52Z", TOOL_TURN), STEEL, 2.4, .9,
                    group(stroke("M62 -24V24M70 -24V24", tone(STEEL, -.35), 1.6), turn=TOOL_TURN))
    return group(solid(tuft, "#fbe9c4", 2.4, 0, group(hairs, turn=TOOL_TURN)), grip(108, 346, 17, TEAL, TOOL_TURN), ferrule, filter=shadow(3))


def oily_tip():
    tip = laid("M16 -30Q-2 -34 -16 -30Q-34 0 -16 30Q-2 34 16 30Q26 20 16 12Q30 2 18 -8Q28 -20 16 -30Z", TOOL_TURN)
    return group(solid(tip, OIL, 1.6, 1), opacity=.85)


def ladle():
    return group(solid(laid("M42 -14Q66 -6 150 -6V6Q66 6 42 14Z", TOOL_TURN), STEEL, 2, .8),
                 disc(50, metal(STEEL, (1, 1)), stroke=tone(STEEL, -.5), stroke_width=2.2),
                 disc(43, hollow(STEEL), stroke=tone(STEEL, -.3), stroke_width=1.2), path(ribbon(coil(34, 34, 15, 70), 5), WHITE, opacity=.7),
                 grip(128, 286, 14, BLUE, TOOL_TURN), filter=shadow(3.5))


def greased_mould():
    """Brushed on, oil is only a thin pale gold sheen: the steel shows through it, and so do the brush's strokes."""
    brushed = "".join(path(ribbon(coil(d, d - 5, rng.uniform(0, 360), 200), 4), tone(OIL, .7), opacity=.6) for d in (16, 29, 42))
    return liquid(tone(OIL, .25), 53, .62, .025) + brushed + sparkle(13, -22, -24) + sparkle(7, 24, 18)


def batter_coat():
    """The film that the batter leaves on its bowl as it is spooned away."""
    return path(blob(134, .03, 20), RICE_BATTER, opacity=.5) + swirls(RICE_BATTER, 150, 9, .6)


def steamed_idli():
    return group(idli(57), filter=shadow(3.5))


# What goes into the sambar, and how many pieces of each.
VEGETABLES = {
    "chilli": (green_chilli(size=.85), 3),
    "curry leaves": (curry_leaf, 5),
    "onion": (onion(size=1.25), 12),
    "beans": (french_bean(size=1.2), 9),
    "drumstick": (drumstick(size=1.1), 5),
    "carrot": (carrot(size=1.25), 9),
    "tomato": (tomato(size=1.3), 9),
}


@cache
def places():
    """The vegetables take turns to choose from one even spread, so that none hides another or huddles with its kind."""
    total = sum(count for _, count in VEGETABLES.values())
    free = [(116 * ((i + .5) / total) ** .5, i * 137.508) for i in range(total)]
    taken = {name: [] for name in VEGETABLES}
    for _, name in sorted((turn / count, name) for name, (_, count) in VEGETABLES.items() for turn in range(count)):
        choice = max(free, key=lambda spot: min((dist(polar(*spot), polar(*own)) for own in taken[name]), default=0) - spot[0] * .5)
        free.remove(choice)
        taken[name].append(choice)
    return taken


def vegetable(name, share=1, **changes):
    """Long pieces lie roughly along the rim."""
    kind, count = VEGETABLES[name]
    with seeded(name):
        return "".join(kind(**changes).draw(*polar(distance, angle), angle + 90 + rng.uniform(-45, 45))
                       for distance, angle in places()[name][:round(count * share)])


def vegetables(share=1, **changes):
    return "".join(vegetable(name, share, **changes) for name in VEGETABLES)


def tamarind_pod():
    husk = "#c98f52"
    shape = "M-46 -2C-46 -16 -30 -16 -24 -9C-18 -18 -4 -16 0 -7C8 -14 20 -10 22 -1C34 -6 48 4 44 16C38 26 24 22 18 15C10 20 0 17 -3 11C-10 16 -20 14 -24 8C-32 14 -46 12 -46 -2Z"
    return group(tube("M-44 -3Q-54 -4 -56 -14", "#8a6a34", 3, .8), solid(shape, husk, 1.6, .5), turn=-24, filter=shadow(2.5))


def stewing(mixed):
    """The jaggery melts, and the turmeric turns the dark tamarind to gold."""
    colour = mix(TAMARIND, BROTH, .2 + .7 * mixed)
    lumps = tossed(golden_jaggery(size=1.1 - mixed), 7, 84) if mixed < 1 else ""
    return (liquid(colour, PAN_RADIUS, 0) + stains([TURMERIC] * 4, 130, .9 - .7 * mixed) + swirls(colour, 130, 7) + lumps
            + coated(vegetables(cooked=.25 * mixed, sauce=TURMERIC, soak=.14 * mixed), colour, 1.4 + 1.2 * mixed)
            + bubbles(round(26 * mixed), 134, tone(colour, .4)))


def stewed():
    return (gravy(tone(BROTH, -.1), PAN_RADIUS + 3) + coated(vegetables(cooked=.45, sauce=TURMERIC, soak=.14), BROTH, 3.2)
            + bubbles(60, 138, tone(BROTH, .5), 8))


def sambar(thick):
    """The lentils spread and melt into the broth, and the masala reddens it."""
    colour = mix("#f5bc42", SIMMERED, thick)
    lentils = tossed(cooked_dal(sauce=colour, soak=.3 * thick, size=1.15 - .3 * thick), round(170 - 90 * thick), 92 + 40 * thick ** .4, 3)
    unmixed = group(stains([SAMBAR_MASALA, CHILLI_POWDER] * 3, 140, 1 - thick), filter=mottle(.3, .8, 6))
    return (gravy(colour, PAN_RADIUS + 2) + liquid(tone(colour, .1), PAN_RADIUS - 3, .6) + unmixed
            + coated(lentils, colour, 1.2 + .5 * thick, .6) + coated(vegetables(1 - .4 * thick, cooked=.35, sauce=colour, soak=.08), colour, 2.8)
            + bubbles(round(30 * thick), 134, mix(colour, OIL, .6), 6))


def chillies(count, radius, **changes):
    return "".join(dry_chilli(**changes).draw(*polar(radius, angle), angle + 65) for angle in range(10, 370, 360 // count))


def mustard(count, radius, cooked=0):
    return tossed(mustard_seed(cooked=cooked, size=1.2), count, radius, 1)


def tempering(fried):
    """The oil reddens and froths, the seeds pop, and the leaves turn dark and crisp."""
    pieces = tossed(curry_leaf(cooked=fried, size=1.15 - .12 * fried), 11, 112, 14) + chillies(5, 68, cooked=fried * .8, size=1.15)
    froth = bubbles(round(20 + 110 * fried), 118, "#ffeaa0", 4 + 3.5 * fried)
    return (liquid(mix(OIL, HOT_OIL, fried), 130, 0, .04) + froth + mustard(170, 104 + 12 * fried, fried)
            + coated(pieces, mix(OIL, CREAM, .5), 1.4 + 1.6 * fried, .8))


def spooned_tempering(radius):
    return (mustard(64, radius, 1) + tossed(curry_leaf(cooked=.7), 4, radius, 14)
            + chillies(3, radius * .5, cooked=.3))


def tempered_sambar(mixed):
    """The red oil marbles the sambar, and the tempering spreads out from the middle."""
    with seeded("sambar"):
        drawing = sambar(1)
    marbling = group(drizzle("#e2500f", 70 + 60 * mixed, 16 - 7 * mixed, 2 + mixed), filter=blur(.6 + 1.6 * mixed), opacity=.8 - .4 * mixed)
    return (drawing + marbling + spooned_tempering(76 + 54 * mixed) + tossed(coriander_leaf, 8, 92 + 36 * mixed, 12)
            + bubbles(round(22 * mixed), 130, HOT_OIL, 7))


STEAMING = {
    "is2_blue_oil.png": yellow_tag("Oil"),
    "is2_oil.png": bowl_layer(lambda: liquid(tone(OIL, -.04), BOWL_RADIUS - 4, .05) + bubbles(7, 56, "#ffeaa0")),
    "is2_brush.png": picture(240, 360, brush, (36, 34)),
    "is2_brush1.png": picture(240, 360, oily_tip, (36, 34)),
    "is2_pan_oil1.png": picture(120, 120, greased_mould),
    "is2_pan_oil2.png": picture(120, 120, greased_mould),
    "is2_pan_oil3.png": picture(120, 120, greased_mould),
    "is2_pan_oil4.png": picture(120, 120, greased_mould),
    "is2_pink_batter.png": picture(300, 300, batter_coat, (150, 146)),
    "is2_bowl_batter.png": pan_layer(lambda: batter(RICE_BATTER, 132) + bubbles(30, 118, RICE_BATTER, 4.5)),
    "is2_spoon1.png": picture(240, 320, ladle, (60, 60)),
    "is2_spoon2.png": picture(240, 320, lambda: batter(RICE_BATTER, 41), (60, 60)),
    "is2_idli_better1.png": picture(136, 136, lambda: batter(tone(RICE_BATTER, -.02), 46)),
    "is2_idli_better2.png": picture(136, 136, steamed_idli),
}

SAMBAR_PAN = {
    "is3_yellow_tamarinf_extract.png": yellow_tag("Tamarind"),
    "is3_pan_tamarind_extract.png": bowl_layer(lambda: liquid(TAMARIND, BOWL_RADIUS - 4, 0) + swirls(TAMARIND, 62, 4) + tamarind_pod()),
    "is3_blue_jaggery.png": blue_tag("Jaggery"),
    "is3_jaggery.png": bowl_of(golden_jaggery),
    "is3_yellow_chilli.png": yellow_tag("Green chilli"),
    "is3_chilli.png": bowl_layer(lambda: bunch(green_chilli(size=1.35))),
    "is3_blue_curry_leaves.png": blue_tag("Curry leaves"),
    "is3_curry_leaves.png": bowl_layer(lambda: rosette(curry_leaf(size=1.1))),
    "is3_yellow_onion.png": yellow_tag("Onion"),
    "is3_onion.png": bowl_of(onion(size=1.15)),
    "is3_blue_french_beans.png": blue_tag("French beans"),
    "is3_french_beans.png": bowl_of(french_bean(size=1.2)),
    "is3_yellow_drum_stick.png": yellow_tag("Drumstick"),
    "is3_drum_stick.png": bowl_layer(lambda: bunch(drumstick(size=1.35))),
    "is3_blue_carrot.png": blue_tag("Carrot"),
    "is3_carrot.png": bowl_of(carrot(size=1.2)),
    "is3_yellow_tomato.png": yellow_tag("Tomato"),
    "is3_tomato.png": bowl_of(tomato(size=1.2)),
    "is3_blue_cooked_dal.png": blue_tag("Boiled lentils"),
    "is3_cooked_dal.png": bowl_layer(lambda: group(coated(heap(cooked_dal, BOWL_RADIUS - 4), "#ffdc6a", 2), filter=shadow(3))),
    "is3_pan_tamrind.png": pan_layer(lambda: liquid(TAMARIND, PAN_RADIUS - 4, 0) + swirls(TAMARIND, 126, 6) + bubbles(14, 124, tone(TAMARIND, .4))),
    "is3_pan_jaggery.png": pan_layer(lambda: tossed(golden_jaggery, 7, 84)),
    "is3_pan_chilli.png": pan_layer(lambda: vegetable("chilli")),
    "is3_pan_curry_leaves.png": pan_layer(lambda: vegetable("curry leaves")),
    "is3_pan_onion.png": pan_layer(lambda: vegetable("onion")),
    "is3_pan_french_beans.png": pan_layer(lambda: vegetable("beans")),
    "is3_pan_drum_stick.png": pan_layer(lambda: vegetable("drumstick")),
    "is3_pan_carrot.png": pan_layer(lambda: vegetable("carrot")),
    "is3_pan_tomato.png": pan_layer(lambda: vegetable("tomato")),
    "is3_pan_salt.png": pan_powder(SALT, -30, 8, 46),
    "is3_pan_turmeric_powder.png": pan_powder(TURMERIC, 40, -22, 56),
    "is3_pan_sambar_masala.png": pan_powder(mix(SAMBAR_MASALA, CHILLI_POWDER, .4), 18, -14, 60),
    "is3_pan_water.png": pan_layer(lambda: liquid("#e6f8ff", PAN_RADIUS + 2, .86) + swirls(WATER, 136, 7, .55) + bubbles(30, 134, "#dff5ff", 8)),
    "is3_pan_ani1.png": pan_layer(lambda: stewing(0), seed="stew"),
    "is3_pan_ani2.png": pan_layer(lambda: stewing(.5), seed="stew"),
    "is3_pan_ani3.png": pan_layer(lambda: stewing(1), seed="stew"),
    "is3_pan_ani4.png": pan_layer(stewed),
    "is3_pan_ani5.png": pan_layer(lambda: sambar(0), seed="sambar"),
    "is3_pan_ani6.png": pan_layer(lambda: sambar(.35), seed="sambar"),
    "is3_pan_ani7.png": pan_layer(lambda: sambar(.7), seed="sambar"),
    "is3_pan_ani8.png": pan_layer(lambda: sambar(1), seed="sambar"),
}

TEMPERING = {
    "id4_blue_chilli.png": blue_tag("Dry chilli"),
    "is4_dry_chilli.png": bowl_layer(lambda: bunch(dry_chilli(size=1.35))),
    "is4_curry_leaves.png": bowl_layer(lambda: rosette(curry_leaf(size=1.1))),
    "is4_pan_oil.png": pan_layer(lambda: liquid(OIL, 130, 0, .04) + bubbles(10, 110, "#ffeaa0"), seed="oil"),
    "is4_pan_musturd_seed.png": pan_layer(lambda: mustard(170, 96)),
    "is4_pan_dry_chilli.png": pan_layer(lambda: chillies(5, 68, size=1.15)),
    "is4_pan_curry_leaves.png": pan_layer(lambda: tossed(curry_leaf(size=1.15), 11, 112, 14)),
    "is4_pan_ani1.png": pan_layer(lambda: tempering(.05), seed="oil"),
    "is4_pan_ani2.png": pan_layer(lambda: tempering(.5), seed="oil"),
    "is4_pan_ani3.png": pan_layer(lambda: tempering(1), seed="oil"),
    "is5_blue_tempering.png": blue_tag("Tempering"),
    "is5_tempering.png": bowl_layer(lambda: liquid(HOT_OIL, BOWL_RADIUS - 4, 0) + spooned_tempering(62)),
    "is5_pan_sambar.png": pan_layer(lambda: sambar(1), seed="sambar"),
    "is5_pan_tempering.png": pan_layer(lambda: liquid("#ec6a12", 66, .25, .16) + spooned_tempering(66)),
    "is5_pan_coriander.png": pan_layer(lambda: scatter(coriander_leaf(size=1.1), 12, 108, evenness=10, hole=46)),
    "is5_pan_ani1.png": pan_layer(lambda: tempered_sambar(0)),
    "is5_pan_ani2.png": pan_layer(lambda: tempered_sambar(.5)),
    "is5_pan_ani3.png": pan_layer(lambda: tempered_sambar(1)),
}

RECIPES = STEAMING | SAMBAR_PAN | TEMPERING
