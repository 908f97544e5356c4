"""Medu vada: the lentil batter and its seasonings, shaped into rings and fried."""
from clay import Skin, Solid, coat, cut_out, egg, fade, noise
from kit import *

from .served import breads

torn_coriander = coriander_leaf(size=.8)
SEASONINGS = ((chopped_chilli, 14), (torn_coriander, 13), (curry_leaf(size=.8), 8), (coconut(size=.9), 11))


def pile(kind, count, angle):
    """Each seasoning lands on a side of the bowl that is still free."""
    x, y = polar(80, angle)
    return pan_layer(lambda: group(scatter(kind, count, 46, evenness=3), x=x, y=y))


def seasonings(radius, size, soak):
    return "".join(tossed(kind(size=kind.size * size, sauce=URAD_BATTER, soak=soak), count, radius) for kind, count in SEASONINGS)


def flecks(count, radius, hole=0):
    return scatter([fenugreek_leaf(colour="#4fa630", size=.62), speck(colour="#3f8a2a", size=1.3), speck(colour="#7a4c28")], count, radius, hole=hole)


def mixing(mixed):
    """The flour and the ginger streak the batter and are gone; it stiffens and takes the seasonings in."""
    streaks = group(drizzle(tone(GINGER_GARLIC, -.1), 104, 15, 1.6), group(drizzle(RICE_FLOUR, 120, 24, 2), dusting(RICE_FLOUR, 110), turn=150),
                    filter=blur(.5 + 3 * mixed), opacity=1 - mixed)
    return (group(batter(tone(URAD_BATTER, -.03 * mixed), 138 - 4 * mixed, .55 - .3 * mixed), filter=shadow(2)) + streaks + flecks(round(110 * mixed), 126)
            + coated(seasonings(96 + 30 * mixed, 1.15 - .25 * mixed, .1 * mixed), URAD_BATTER, 1 + 1.2 * mixed, .5))


def raw_skin():
    return Skin(lambda p: coat("#fff1cc", ("#f0d79c", fade(noise(p, 16), .1, 1) * .6)), .8, ((12, .1), (5, .04)), line=.9)


def studs(count, distance, cooked):
    kinds = [chopped_chilli(size=.9), curry_leaf(size=.6), peppercorn, coriander_leaf(size=.75)]
    points = [polar(distance + rng.uniform(-7, 7), 25 + 360 * i / count) for i in range(count)]
    return group(place([kind(cooked=cooked) for kind in kinds], points), flecks(22, distance + 22, distance - 18), y=-3)


def modelled(form, skin, garnish, width):
    """From above. The models are about 200 across."""
    return group(group(cut_out(Solid(form, skin, (0, 0, 0), tip=48)), garnish, scale=width / 208), filter=shadow(2.5))


def lump():
    return modelled(egg(80, 80, 56).lumpy(60, 5).lumpy(22, 1.4), raw_skin(), studs(6, 38, 0), 132)


def vada(width, fried=False):
    """Raw and fried have one shape, since one fades into the other."""
    def draw():
        form, crust = breads.medu_vada()
        return modelled(form, crust if fried else raw_skin(), studs(7, 55, fried), width)
    return picture(width, width, draw, seed="vada")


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
    "mv2_bowl_batter.png": pan_layer(lambda: group(batter(URAD_BATTER, 138, .15), filter=shadow(2))),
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
    "mv3_vada1.png": picture(132, 132, lump),
    "mv3_vada2_1.png": vada(132),
    "mv4_vada1.png": vada(100),
    "mv4_vada_fry.png": vada(100, fried=True),
}
