"""Vada pav: the roasted chutney, the batter, the spiced potato and the vadas made of it. Its bread is in `pav`."""
from clay import Skin, Solid, coat, cut_out, egg, fade, noise
from kit import *

from .pav_bhaji import butter_pat, lemon_juice, melted_butter, salt, soft_heap
from .served import breads

FILLING = "#f9c535"
GINGER_CHILLI = "#b9cc62"


def ring_of(what, count, hole):
    """Thrown round the edge of the pan, as the coconut will be heaped in its middle."""
    return pan_layer(lambda: scatter(what, count, 128, evenness=9, hole=hole))


def roasting(cooked):
    seeds = tossed([kind(cooked=cooked, size=1.15) for kind in (coriander_seed, cumin_seed, sesame_seed)], 330, 132, 1)
    pieces = tossed([kind(cooked=cooked, size=1.15) for kind in (peanut, coconut, peanut, garlic)], 104, 128)
    return (disc(PAN_RADIUS, glow("#c9701c", .8 * cooked)) + seeds + pieces + tossed(dry_chilli(cooked=cooked * .8), 8, 112, 12)
            + tossed(sesame_seed(cooked=cooked * .6), 60, 116, 1))


def mound(colour, radius, x, y):
    return pan_layer(lambda: group(powder(colour, radius), x=x, y=y))


def gram_batter(mixed, radius=PAN_RADIUS):
    """Dry flour and streaks of spice are beaten into a smooth yellow batter."""
    left = 1 - mixed
    streaks = "".join(path(ribbon(coil(18 + 9 * i, 60 + 12 * i, 137 * i, 110 + 90 * mixed), 5 + 12 * left), colour)
                      for i, colour in enumerate((CHILLI_POWDER, RICE_FLOUR, TURMERIC) * 2))
    lumps = scatter([curd(colour=GRAM_FLOUR, size=1.3), curd(colour=RICE_FLOUR, size=.9)], round(44 * left ** 1.5), radius - 12)
    return (group(powder(GRAM_FLOUR, radius), opacity=max(0, 1 - 2 * mixed))
            + batter(mix(GRAM_FLOUR, GRAM_BATTER, .4 + .6 * mixed), radius - 4 - 24 * left ** 2, left)
            + group(group(streaks, filter=roughen(10, .2)), opacity=.85 * left ** .7) + lumps
            + scatter(speck(colour="#e0641c", size=.7), round(70 * mixed), radius - 14, evenness=1))


def tempered(radius, count):
    """What is stirred through the potato."""
    return (scatter(mustard_seed, count * 9, radius, evenness=2) + scatter(chopped_chilli(size=.7, cooked=.3), count, radius)
            + scatter(curry_leaf(cooked=.4, size=.9), count, radius, evenness=10))


def filling(mixed, radius=126):
    """Pale mash takes up the turmeric."""
    powders = stains((TURMERIC, GINGER_CHILLI, TURMERIC, TURMERIC, GINGER_CHILLI, TURMERIC), radius, 1 - mixed)
    return (mash(mix(tone(MASHED_POTATO, .25), FILLING, mixed), radius, 1 - .5 * mixed) + group(powders, filter=mottle(.3, .8, 6))
            + tempered(radius * .88, round(5 + 4 * mixed)))


def ball(form, skin):
    return picture(124, 124, lambda: group(cut_out(Solid(form(), skin(), (0, 0, 0), tip=30)), filter=shadow(3)))


def potato_skin():
    """The filling from the pan, rolled: the same yellow, with the light catching its crumbs."""
    seed = rng.uniform(0, 9)

    def paint(p):
        return coat(FILLING, (tone(FILLING, .4), fade(noise(p, 13, seed), .2, 1) * .8), ("#4c9428", fade(noise(p, 13, seed + 1), .86, .96)),
                    ("#4a2a1c", fade(noise(p, 6, seed + 2), 1.02, 1.12)))
    return Skin(paint, .15, ((7, .12), (3, .05)))


def batter_skin():
    return Skin(lambda p: coat(GRAM_BATTER, ("#fddf74", fade(noise(p, 30), -.2, .9)), ("#e0641c", fade(noise(p, 5), 1.1, 1.25))), .95)


def lump():
    return ball(lambda: egg(47, 44, 40).lumpy(38, 7).lumpy(14, 2.2), potato_skin)


def rolled(skin, lumpy=.8):
    return ball(lambda: egg(51, 51, 47).lumpy(34, lumpy).lumpy(12, lumpy * .3), skin)


def chutney(radius):
    grit = [speck(colour="#f7a040"), speck(colour="#8e1e0e"), speck(colour="#fbd690", size=.7)]
    return mash(GARLIC_CHUTNEY, radius, .9) + scatter(grit, round(radius ** 2 / 34), radius * .88, evenness=1)


CHUTNEY = {
    "vp1_blue_garlic.png": blue_tag("Garlic"),
    "vp1_garlic.png": bowl_of(garlic(size=1.2)),
    "vp1_yellow_peanut.png": yellow_tag("Peanuts"),
    "vp1_peanut.png": bowl_of(peanut(size=1.15)),
    "vp1_blue_coconut.png": blue_tag("Dry coconut"),
    "vp1_coconut.png": bowl_layer(lambda: heap(coconut(size=1.15), 66)),
    "vp1_yellow_dry_chilli.png": yellow_tag("Red chillies"),
    "vp1_dry_chilli.png": bowl_layer(lambda: heap(dry_chilli, 58)),
    "vp1_pan_garlic.png": ring_of(garlic(size=1.15), 26, 30),
    "vp_pan_peanut.png": ring_of(peanut(size=1.15), 46, 40),
    "vp1_pan_dry_chilli.png": pan_layer(lambda: tossed(dry_chilli, 8, 112, 12)),
    "vp_pan_coriander_seed.png": pan_of(coriander_seed(size=1.15), 80),
    "vp_pan_cumin_seed.png": pan_of(cumin_seed(size=1.2), 110),
    "vp_pan_sesame_seed.png": pan_of(sesame_seed(size=1.15), 150),
    "vp1_pan_ani1.png": pan_layer(lambda: roasting(.05)),
    "vp1_pan_ani2.png": pan_layer(lambda: roasting(.55)),
    "vp1_pan_ani3.png": pan_layer(lambda: roasting(1)),
}

BATTER = {
    "vp3_bowl_gram_flour.png": mound(GRAM_FLOUR, 130, 0, 0),
    "vp3_bowl_flour.png": mound(RICE_FLOUR, 64, -44, -22),
    "vp3_pan_baking_soda.png": pan_layer(lambda: soft_heap("#f7f6f1", 26, 56, -40)),
    "vp3_bowl_chilli_powder.png": pan_layer(lambda: sprinkled(CHILLI_POWDER, 44, -22, 52) + soft_heap(CHILLI_POWDER, 25, -24, 50, grit=1, light="#ff8a4a")),
    "vp3_bowl_turmeric_powder.png": pan_layer(lambda: sprinkled(tone(TURMERIC, -.06), 44, 48, 34) + soft_heap(tone(TURMERIC, -.06), 24, 46, 32, grit=1, light="#ffe070")),
    "vp3_bowl_salt.png": pan_layer(lambda: salt(24, -86, 34)),
    "vp3_bowl_water.png": pan_layer(lambda: liquid(WATER, PAN_RADIUS, .72, .03) + bubbles(18, 130, "#dff5ff", 6)),
    "vp3_bowl_ani1.png": pan_layer(lambda: gram_batter(0)),
    "vp3_bowl_ani2.png": pan_layer(lambda: gram_batter(.55)),
    "vp3_bowl_ani3.png": pan_layer(lambda: gram_batter(1)),
}

POTATO = {
    "vp4_curry_leaves.png": bowl_layer(lambda: heap(curry_leaf(size=1.1), 64)),
    "vp4_blue_ginger_chilli_paste.png": blue_tag("Ginger & chilli"),
    "vp4_ginger_chilli_paste.png": bowl_layer(lambda: paste(GINGER_CHILLI, 56) + scatter(chopped_chilli, 5, 40, evenness=8)),
    "vp4_yellow_mashed_potato.png": yellow_tag("Mashed potato"),
    "vp4_mashed_potato.png": bowl_layer(lambda: mash(tone(MASHED_POTATO, .25), BOWL_RADIUS)),
    "vp4_blue_lemon_juice.png": blue_tag("Lemon juice"),
    "vp4_lemon_juice.png": bowl_layer(lemon_juice),
    # Thin, because it is shown a second time over the potato, as the lemon juice.
    "vp4_pan_oil.png": pan_layer(lambda: liquid("#ffd530", 128, .56, .05) + bubbles(14, 114, "#ffeaa0", 4)),
    "vp4_pan_musturd_seed.png": pan_of(mustard_seed(size=1.15), 150),
    "vp4_pan_curry_leaves.png": ring_of(curry_leaf(size=1.1), 15, 40),
    "vp4_pan_ginger_paste.png": pan_layer(lambda: paste(GINGER_CHILLI, 40) + scatter(chopped_chilli, 12, 118, hole=50)),
    "vp4_pan_mashed_potato.png": pan_layer(lambda: mash(tone(MASHED_POTATO, .25), 96)),
    "vp4_pan_turmeric_powder.png": pan_powder(tone(TURMERIC, -.08), -22, 20),
    "vp4_pan_salt.png": pan_layer(lambda: salt(26, 38, -30)),
    "vp4_pan_ani1.png": pan_layer(lambda: filling(0, 116)),
    "vp4_pan_ani2.png": pan_layer(lambda: filling(.55, 122)),
    "vp4_pan_ani3.png": pan_layer(lambda: filling(1)),
}

VADAS = {
    "vp5_mashed_potato.png": pan_layer(lambda: filling(1)),
    "vp5_vada1.png": lump(),
    "vp5_vada2.png": lump(),
    "vp5_vada3.png": lump(),
    "vp5_vada1_1.png": rolled(potato_skin),
    "vp5_vada2_1.png": rolled(potato_skin),
    "vp5_vada3_1.png": rolled(potato_skin),
    "vp5_vada_batter.png": rolled(batter_skin, 1.6),
    "vp5_vada_fry.png": rolled(lambda: breads.batata_vada()[1], 2.2),
    "vp6_bowl.png": picture(306, 296, lambda: china_bowl(140, TEAL, 16, "#bdeeea", 3)),
    "vp6_batter_1.png": picture(250, 250, lambda: gram_batter(1, 118), seed="dip"),
    # The same surface again, to be seen through: it shows only when a ball has sunk under it.
    "vp6_batter_2.png": picture(250, 250, lambda: group(gram_batter(1, 118), opacity=.6), seed="dip"),
}

TOASTING = {
    "vp8_pan_butter1.png": pan_layer(butter_pat),
    "vp8_pan_butter2.png": pan_layer(melted_butter),
    "vp8_pan_chilli_powder.png": pan_powder(CHILLI_POWDER, radius=84),
    "vp8_blue_chatni.png": blue_tag("Chutney"),
    "vp8_chatni.png": bowl_layer(lambda: chutney(BOWL_RADIUS)),
    "vp8_pan_spoon_chatni.png": picture(120, 120, lambda: chutney(32)),
    "vp8_pan_pav_chatni.png": pan_layer(lambda: group(chutney(68), y=44, scale=(1.06, .74))),
}

RECIPES = CHUTNEY | BATTER | POTATO | VADAS | TOASTING
