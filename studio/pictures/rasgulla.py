"""Rasgulla: milk that splits into curd, the chenna that is strained and rolled, and the syrup it is cooked in."""
from kit import *

WHEY = "#ecdc84"
CHENNA = "#fffaea"
GOLDEN_SYRUP = "#ffd45c"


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
    return liquid(WHEY, PAN_RADIUS - 2, .52, .05) + bubbles(26, 130, CREAM, 7)


def lump():
    return group(mash(CHENNA, 48, 1), scatter(curd(size=.7), 9, 40))


def rolled_ball():
    edge = blob(44, .01, 12)
    return group(dough(edge, CHENNA), filter=shadow(2.5)) + shine(edge, .8, 9)


def cooked_ball():
    """It swells in the syrup, and so hides the raw ball under it."""
    garnish = scatter(saffron_strand(size=1.3), 4, 24) + scatter(pistachio(size=1.2), 3, 22, evenness=10)
    return group(rasgulla(56), filter=shadow(4, .55)) + garnish


def sugar_heap(radius, count):
    return group(powder(WHITE, radius), opacity=min(1, radius / 70)) + tossed(sugar(size=1.3), count, 118, 1)


def syrup(thick):
    """The sugar dissolves and the water turns to gold. It lies over the balls, which have to show through."""
    colour = ramp(thick, WATER, "#fff0b4", GOLDEN_SYRUP)
    undissolved = sugar_heap(62 - 60 * thick, round(150 - 170 * thick)) if thick < 1 else ""
    return (undissolved + liquid(colour, PAN_RADIUS + 2, .66 - .16 * thick) + swirls(tone(colour, .3), 134, 6, .45)
            + bubbles(round(16 + 24 * thick), 138, tone(colour, .6), 6 + 2 * thick))


RECIPES = {
    "rs1_blue_lemon_juice.png": blue_tag("Lemon juice"),
    "rs1_milk.png": pan_layer(lambda: milk(PAN_RADIUS)),
    "rs1_lemon_milk.png": pan_layer(lemon_in_milk),
    "rs1_ani1.png": pan_layer(turning_milk),
    "rs1_ani2.png": pan_layer(splitting_milk),
    "rs1_ani3.png": pan_layer(curdled_milk),
    "rs2_bowl_chenna.png": pan_layer(chenna),
    "rs2_bowl_chenna1.png": pan_layer(dripping_whey),
    "rs3_rasgulla1.png": picture(110, 110, lump),
    "rs3_rasgulla2.png": picture(110, 110, rolled_ball),
    "rs3_rasgulla_cooked.png": picture(136, 136, cooked_ball),
    "rs4_pan_sugar.png": pan_layer(lambda: sugar_heap(84, 190)),
    "rs4_pan_ani1.png": pan_layer(lambda: syrup(0)),
    "rs4_pan_ani2.png": pan_layer(lambda: syrup(.5)),
    "rs4_pan_ani3.png": pan_layer(lambda: syrup(1)),
}
