"""Medu vada: the lentil batter and its seasonings, shaped into rings and fried."""
from kit import *

DAL_BATTER = "#fbeecb"
torn_coriander = coriander_leaf(size=.8)
SEASONINGS = ((chopped_chilli, 14), (torn_coriander, 13), (curry_leaf(size=.8), 7), (coconut(size=.9), 11))


def pile(kind, count, angle):
    """Each seasoning lands on a side of the bowl that is still free."""
    x, y = polar(80, angle)
    return pan_layer(lambda: group(scatter(kind, count, 46, evenness=3), x=x, y=y))


def seasonings(radius, size, soak):
    return "".join(tossed(kind(size=kind.size * size, sauce=DAL_BATTER, soak=soak), count, radius) for kind, count in SEASONINGS)


def flecks(count, radius, hole=0):
    return scatter([fenugreek_leaf(colour="#4fa630", size=.62), speck(colour="#3f8a2a", size=1.3), speck(colour="#7a4c28")], count, radius, hole=hole)


def mixing(mixed):
    """The flour and the ginger streak the batter and are gone; it stiffens and takes the seasonings in."""
    streaks = group(drizzle(tone(GINGER_GARLIC, -.1), 104, 15, 1.6), group(drizzle(RICE_FLOUR, 120, 24, 2), dusting(RICE_FLOUR, 110), turn=150),
                    filter=blur(.5 + 3 * mixed), opacity=1 - mixed)
    return (group(batter(tone(DAL_BATTER, -.03 * mixed), 138 - 4 * mixed, .55 - .3 * mixed), filter=shadow(2)) + streaks + flecks(round(110 * mixed), 126)
            + coated(seasonings(96 + 30 * mixed, 1 - .22 * mixed, .1 * mixed), DAL_BATTER, 1 + 1.2 * mixed, .5))


def lump():
    edge = blob(47, .12, 9)
    return group(dough(edge, DAL_BATTER, .5), filter=shadow(2.5)) + swirls(DAL_BATTER, 40, 3) + flecks(22, 41) + studs(4, 26) + shine(edge, .6)


def studs(count, distance, cooked=0):
    kinds = [chopped_chilli(size=.62), curry_leaf(size=.42), peppercorn(size=.7), coriander_leaf(size=.5)]
    return place([kind(cooked=cooked) for kind in kinds], [polar(distance + rng.uniform(-4, 4), 25 + 360 * i / count) for i in range(count)])


def vada(cooked, radius=48):
    """Raw and fried have one outline, since one fades into the other."""
    return picture(114, 114, lambda: group(medu_vada(radius, cooked), filter=shadow(2.5)) + studs(6, radius * .63, cooked), seed="vada")


RECIPES = {
    "mv2_blue_ginger_paste.png": blue_tag("Ginger paste"),
    "mv2_yellow_chilli.png": yellow_tag("Green chilli"),
    "mv2_bowl_chilli.png": bowl_of(chopped_chilli(size=1.25)),
    "mv2_blue_coriander.png": blue_tag("Coriander"),
    "mv2_coriander.png": bowl_of(coriander_leaf(size=1.1)),
    "mv2_yellow_curry_leaves.png": yellow_tag("Curry leaves"),
    "mv4_yellow_curry_leaves.png": yellow_tag("Curry leaves"),
    "mv2_curry_leaves.png": bowl_layer(lambda: rosette(curry_leaf(size=1.1))),
    "mv2_blue_coconut.png": blue_tag("Dry coconut"),
    "mv2_coconut.png": bowl_of(coconut(size=1.25)),
    "mv2_bowl_batter.png": pan_layer(lambda: group(batter(DAL_BATTER, 138, .15), filter=shadow(2))),
    "mv2_bowl_rice_flour.png": pan_layer(lambda: powder(RICE_FLOUR, 74)),
    "mv2_bowl_paste.png": picture(100, 100, lambda: paste(tone(GINGER_GARLIC, -.14), 32)),
    "mv2_bowl_chopped_chilli.png": pile(chopped_chilli(size=1.15), 18, -40),
    "mv2_bowl_coriander.png": pile(coriander_leaf, 14, 30),
    "mv2_bowl_curry_leaves.png": pile(curry_leaf(size=.9), 8, 100),
    "mv2_bowl_coconut.png": pile(coconut(size=1.1), 13, 172),
    "mv2_bowl_salt.png": pan_layer(lambda: group(powder("#eef4ff", 20), scatter(sugar(size=.8), 60, 42, evenness=1), x=14, y=12)),
    "mv2_bowl_ani1.png": pan_layer(lambda: mixing(0), seed="batter"),
    "mv2_bowl_ani2.png": pan_layer(lambda: mixing(.55), seed="batter"),
    "mv2_bowl_ani3.png": pan_layer(lambda: mixing(1), seed="batter"),
    "mv2_bowl_ani3N.png": pan_layer(lambda: group(mixing(1), scale=.94), seed="batter"),
    "mv3_vada1.png": picture(114, 114, lump),
    "mv3_vada2_1.png": vada(0, 50),
    "mv4_vada1.png": vada(0),
    "mv4_vada_fry.png": vada(1),
}
