"""Rasgulla: milk that splits into curd, the chenna that is strained and rolled, and the syrup it is cooked in."""
from kit import *

WHEY = "#ecd574"
CHENNA = "#fffaea"
GOLDEN_SYRUP = "#f5b840"


def curds(count, radius, size, evenness=3):
    """Soft clouds of curd, each a cluster of crumbs."""
    clouds = "".join(path(moved(blob(size * rng.uniform(.45, .75), .3, 8), x + a, y + b), dome(CHENNA))
                     for x, y in spots(count, radius - size, evenness) for a, b in spots(5, size * .75, 2))
    clouds = group(group(clouds, filter=roughen(size * .35, .16)), filter=relief(.16, 1.6, .3, "#dcc394"))
    return group(group(clouds, filter=puff(size * .2, "#c49a5c", .6)), filter=shadow(size * .1, .3))


def lemon_in_milk():
    return liquid("#fbe75a", 62, .2, .2) + drizzle("#fbe75a", 104, 9, 1.4) + bubbles(8, 50, LEMON_JUICE)


def turning_milk():
    return milk(PAN_RADIUS) + group(drizzle("#f8e670", 124, 14, 2.6), filter=blur(2), opacity=.75) + curds(26, 128, 4.5)


def splitting_milk():
    colour = mix(MILK, WHEY, .5)
    return liquid(colour, PAN_RADIUS, 0) + swirls(MILK, 132, 9) + curds(90, 134, 7)


def curdled_milk():
    return liquid(WHEY, PAN_RADIUS, 0) + bubbles(26, 134, CREAM) + curds(60, 136, 5) + curds(24, 130, 19, 14)


def chenna():
    return mash(CHENNA, 116, 1) + curds(26, 98, 13, 8) + scatter(curd(size=.8), 16, 132, hole=112)


def dripping_whey():
    return draining(WHEY, 118)


def lump():
    return group(mash(CHENNA, 52, 1), curds(7, 44, 8, 8))


def ball(radius, sponge):
    edge = blob(radius, .012, 12)
    skin = path(edge, radial((0, WHITE), (.55, CHENNA), (1, "#ecd3a0"), at=(.38, .32), r=.76), filter=relief(.3, .3 + sponge, .3, "#dcc394"))
    return (group(group(skin, filter=puff(radius * .22, "#b98844", .7)), stroke(edge, "#a97c40", 1.9), filter=shadow(2.5 + 2 * sponge, .5))
            + shine(edge, .95, radius * .2))


def cooked_ball():
    """It swells in the syrup, and so hides the raw ball under it."""
    strands = "".join(saffron_strand(size=1.3).draw(x, y, turn) for x, y, turn in ((-18, 2, 60), (4, -21, -15), (19, 7, 110), (-2, 15, 20)))
    return ball(57, 1) + strands + "".join(pistachio(size=1.4).draw(x, y, turn) for x, y, turn in ((-9, -11, -30), (10, -8, 50), (1, 3, -5)))


def sugar_heap(radius, count):
    return group(powder(WHITE, radius), opacity=min(1, radius / 70)) + tossed(sugar(size=1.3), count, 118, 1)


def dissolving(sugar_left, colour, clear):
    """The top of the syrup. It is drawn over the balls, which have to show through."""
    undissolved = sugar_heap(64 * sugar_left, round(150 * sugar_left)) if sugar_left else ""
    return (undissolved + liquid(colour, PAN_RADIUS + 2, clear) + swirls(tone(colour, .3), 134, 6, .2 + .3 * sugar_left)
            + bubbles(round(40 - 22 * sugar_left), 138, tone(colour, .6), 7))


def deep_syrup():
    return liquid(GOLDEN_SYRUP, PAN_RADIUS, 0) + swirls(GOLDEN_SYRUP, 138, 7, .7) + scatter(saffron_strand, 16, 132, evenness=8)


def milk_layer(draw):
    """These lie one on another, so they share an edge."""
    return pan_layer(draw, seed="milk")


RECIPES = {
    "rs1_blue_lemon_juice.png": blue_tag("Lemon juice"),
    "rs1_milk.png": milk_layer(lambda: milk(PAN_RADIUS)),
    "rs1_lemon_milk.png": pan_layer(lemon_in_milk),
    "rs1_ani1.png": milk_layer(turning_milk),
    "rs1_ani2.png": milk_layer(splitting_milk),
    "rs1_ani3.png": milk_layer(curdled_milk),
    "rs2_bowl_chenna.png": pan_layer(chenna),
    "rs2_bowl_chenna1.png": pan_layer(dripping_whey),
    "rs3_rasgulla1.png": picture(120, 120, lump),
    "rs3_rasgulla2.png": picture(114, 114, lambda: ball(47, 0)),
    "rs3_rasgulla_cooked.png": picture(140, 140, cooked_ball),
    "rs4_pan_sugar.png": pan_layer(lambda: sugar_heap(84, 190)),
    "rs4_pan_ani1.png": pan_layer(lambda: dissolving(1, WATER, .62)),
    "rs4_pan_ani2.png": pan_layer(lambda: dissolving(.5, "#fff4cc", .7)),
    "rs4_pan_ani3.png": pan_layer(lambda: dissolving(0, "#ffe9a6", .86)),
    "rs4_pan_syrup.png": pan_layer(deep_syrup),
}
