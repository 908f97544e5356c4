"""Idli with sambar: the steaming, the vegetables and lentils that become sambar, and its tempering."""
from kit import *

from .kitchen.utensils import grip, laid

BROTH = "#dc9a2c"
HOT_OIL = "#f59a16"
TOOL_TURN = -58
cooked_dal = toor_dal(cooked=1, size=1.15)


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
    brushed = "".join(path(ribbon(coil(d, d - 5, rng.uniform(0, 360), 200), 4), tone(OIL, .6), opacity=.7) for d in (16, 29, 42))
    return liquid(OIL, 53, .36, .025) + brushed + sparkle(13, -22, -24) + sparkle(7, 24, 18)


def batter_coat():
    """The film that the batter leaves on its bowl as it is spooned away."""
    return path(blob(134, .03, 20), RICE_BATTER, opacity=.5) + swirls(RICE_BATTER, 150, 9, .6)


def steamed_idli():
    return group(idli(57), filter=shadow(3.5))


# What goes into the sambar, and how many pieces of each.
VEGETABLES = {
    "chilli": (green_chilli(size=.9), 4),
    "curry leaves": (curry_leaf(size=.95), 6),
    "onion": (onion(size=1.2), 15),
    "beans": (french_bean(size=1.15), 11),
    "drumstick": (drumstick(size=1.1), 5),
    "carrot": (carrot(size=1.2), 11),
    "tomato": (tomato(size=1.25), 12),
}


def vegetable(name, share=1, **changes):
    """All the vegetables are dealt places from one even spread, so that none hides another."""
    with seeded("places in the pan"):
        dealt = [each for each, (_, count) in VEGETABLES.items() for _ in range(count)]
        places = [spot for each, spot in zip(dealt, spots(len(dealt), 114, 40)) if each == name]
    with seeded(name):
        return "".join(VEGETABLES[name][0](**changes).draw(x, y) for x, y in places[:round(len(places) * share)])


def vegetables(share=1, **changes):
    return "".join(vegetable(name, share, **changes) for name in VEGETABLES)


def stewing(mixed):
    """The jaggery melts, and the turmeric turns the dark tamarind to gold."""
    colour = mix(TAMARIND, BROTH, .2 + .7 * mixed)
    lumps = tossed(jaggery(size=1 - mixed, cooked=mixed), 7, 84) if mixed < 1 else ""
    return (liquid(colour, PAN_RADIUS, 0) + stains([TURMERIC] * 4, 130, .9 - .7 * mixed) + swirls(colour, 130, 7) + lumps
            + coated(vegetables(cooked=.25 * mixed, sauce=TURMERIC, soak=.14 * mixed), colour, 1.4 + 1.2 * mixed)
            + bubbles(round(26 * mixed), 134, tone(colour, .4)))


def stewed():
    return (gravy(BROTH, PAN_RADIUS + 3, .4) + coated(vegetables(cooked=.6, sauce=TURMERIC, soak=.2), BROTH, 3.2)
            + bubbles(60, 138, tone(BROTH, .5), 8))


def sambar(thick):
    """The lentils spread and melt into the broth, and the masala reddens it."""
    colour = mix("#e6b040", tone(SAMBAR, -.03), thick)
    lentils = tossed(cooked_dal(sauce=colour, soak=.1 + .3 * thick, size=1.15 - .35 * thick), 170, 84 + 50 * thick ** .4, 2)
    unmixed = group(stains([SAMBAR_MASALA, CHILLI_POWDER, SAMBAR_MASALA], 124, 1 - thick), filter=mottle(.3, .8, 6))
    sunk = group(vegetables(cooked=.7, sauce=colour, soak=.55), turn=40, opacity=.6)
    return (gravy(colour, PAN_RADIUS + 2, thick) + sunk + coated(lentils, colour, 1.2 + .5 * thick, .6) + unmixed
            + group(liquid(tone(BROTH, .5), PAN_RADIUS, .6), opacity=max(0, 1 - 2 * thick))
            + coated(vegetables(1 - .35 * thick, cooked=.45, sauce=colour, soak=.12), colour, 2.6)
            + bubbles(round(30 * thick), 134, mix(colour, OIL, .6), 6))


def chillies(count, radius, **changes):
    return "".join(dry_chilli(**changes).draw(*polar(radius, angle), angle + 65) for angle in range(10, 370, 360 // count))


def mustard(count, radius, cooked=0):
    return tossed(mustard_seed(cooked=cooked, size=1.2), count, radius, 1)


def tempering(fried):
    """The oil reddens and froths, the seeds pop, and the leaves turn dark and crisp."""
    pieces = tossed(curry_leaf(cooked=fried, size=1.15 - .12 * fried), 11, 112, 14) + chillies(5, 68, cooked=fried * .8, size=1.15)
    froth = bubbles(round(20 + 110 * fried), 118, "#ffeaa0", 4 + 3.5 * fried)
    return (liquid(mix(OIL, HOT_OIL, fried), 124, .06, .05) + froth + mustard(170, 104 + 12 * fried, fried)
            + coated(pieces, mix(OIL, CREAM, .5), 1.4 + 1.6 * fried, .8))


def spooned_tempering(radius, chilli_count, leaf_count):
    return (mustard(round(radius * 1.2), radius, 1) + tossed(curry_leaf(cooked=.7), leaf_count, radius, 14)
            + chillies(chilli_count, radius * .48, cooked=.5))


def fresh_coriander(count, radius):
    return tossed(coriander_leaf(size=1.05), count, radius, 10)


def tempered_sambar(mixed):
    """The red oil marbles the sambar, and the tempering spreads out from the middle."""
    with seeded("sambar"):
        drawing = sambar(1)
    marbling = group(drizzle("#e2500f", 70 + 60 * mixed, 16 - 7 * mixed, 2 + mixed), filter=blur(.6 + 1.6 * mixed), opacity=.8 - .4 * mixed)
    return (drawing + marbling + spooned_tempering(76 + 54 * mixed, 3, 5) + fresh_coriander(12, 92 + 36 * mixed)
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
    "is3_pan_tamarind_extract.png": bowl_layer(lambda: liquid(TAMARIND, BOWL_RADIUS - 4, 0) + swirls(TAMARIND, 62, 4)),
    "is3_blue_jaggery.png": blue_tag("Jaggery"),
    "is3_jaggery.png": bowl_of(jaggery(size=1.2)),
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
    "is3_cooked_dal.png": bowl_layer(lambda: coated(heap(cooked_dal, BOWL_RADIUS - 4), "#f6c648", 2)),
    "is3_pan_tamrind.png": pan_layer(lambda: liquid(TAMARIND, PAN_RADIUS - 4, 0) + swirls(TAMARIND, 126, 6) + bubbles(14, 124, tone(TAMARIND, .4))),
    "is3_pan_jaggery.png": pan_layer(lambda: tossed(jaggery(size=1.1), 7, 84)),
    "is3_pan_chilli.png": pan_layer(lambda: vegetable("chilli")),
    "is3_pan_curry_leaves.png": pan_layer(lambda: vegetable("curry leaves")),
    "is3_pan_onion.png": pan_layer(lambda: vegetable("onion")),
    "is3_pan_french_beans.png": pan_layer(lambda: vegetable("beans")),
    "is3_pan_drum_stick.png": pan_layer(lambda: vegetable("drumstick")),
    "is3_pan_carrot.png": pan_layer(lambda: vegetable("carrot")),
    "is3_pan_tomato.png": pan_layer(lambda: vegetable("tomato")),
    "is3_pan_salt.png": pan_powder(SALT, -30, 8, 46),
    "is3_pan_turmeric_powder.png": pan_powder(TURMERIC, 40, -22, 56),
    "is3_pan_sambar_masala.png": pan_powder(tone(SAMBAR_MASALA, -.14), 18, -14, 60),
    "is3_pan_water.png": pan_layer(lambda: liquid(WATER, PAN_RADIUS + 2, .78) + bubbles(16, 130, "#dff5ff", 6)),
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
    "is4_pan_oil.png": pan_layer(lambda: liquid(OIL, 124, .1, .05) + bubbles(10, 110, "#ffeaa0"), seed="oil"),
    "is4_pan_musturd_seed.png": pan_layer(lambda: mustard(170, 96)),
    "is4_pan_dry_chilli.png": pan_layer(lambda: chillies(5, 68, size=1.15)),
    "is4_pan_curry_leaves.png": pan_layer(lambda: tossed(curry_leaf(size=1.15), 11, 112, 14)),
    "is4_pan_ani1.png": pan_layer(lambda: tempering(.05), seed="oil"),
    "is4_pan_ani2.png": pan_layer(lambda: tempering(.5), seed="oil"),
    "is4_pan_ani3.png": pan_layer(lambda: tempering(1), seed="oil"),
    "is5_blue_tempering.png": blue_tag("Tempering"),
    "is5_tempering.png": bowl_layer(lambda: liquid(HOT_OIL, BOWL_RADIUS - 4, 0) + spooned_tempering(62, 3, 5)),
    "is5_pan_sambar.png": pan_layer(lambda: sambar(1), seed="sambar"),
    "is5_pan_tempering.png": pan_layer(lambda: liquid("#ec6a12", 66, .25, .16) + spooned_tempering(66, 3, 5)),
    "is5_pan_coriander.png": pan_layer(lambda: scatter(coriander_leaf(size=1.05), 12, 108, evenness=10, hole=46)),
    "is5_pan_ani1.png": pan_layer(lambda: tempered_sambar(0)),
    "is5_pan_ani2.png": pan_layer(lambda: tempered_sambar(.5)),
    "is5_pan_ani3.png": pan_layer(lambda: tempered_sambar(1)),
}

RECIPES = STEAMING | SAMBAR_PAN | TEMPERING
