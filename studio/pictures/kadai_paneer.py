"""Kadai paneer: onion and pepper, the masala that becomes the gravy, and the paneer that goes into it."""
from kit import *

SIMMERED = "#cf3c12"
MELTED_BUTTER = "#ffd84a"
big_pepper = green_pepper(size=1.25)
fried_paneer = paneer(cooked=1, size=1.2)


@ingredient(14, "#fbe4f2", "#f2bd62")
def onion_petal(piece):
    """Cut large for the kadai, it keeps its purple edge as it fries."""
    skin = piece.paint("#b23f8c", "#a8406a")
    rings = stroke("M-21 3Q0 -25 21 3", skin, 8) + stroke("M-17 7Q0 -13 17 7M-12 10Q0 -4 12 10", skin, 1, .6)
    return piece.chunk("M-18 2Q0 -22 18 2L11 11Q0 2 -11 11Z", rings, ellipse(11, 7, glow("#d9821e", piece.cooked * .8), 5, 0),
                       side=mix(skin, piece.colour, .5), height=3.4, gloss=.8)


FRIED_VEGETABLES = [onion_petal(cooked=.9), big_pepper(cooked=.6)]


def in_oil(pieces, juice, cooked):
    """A stir picture brings its own film of oil, as the puddle under it fades away."""
    return (oil(130, sizzling=cooked) + coated(pieces, juice, 1.6 + 4 * cooked ** 2, .85)
            + bubbles(round(34 * cooked), 120, "#ffeaa0", 4))


def onion_and_pepper(cooked):
    """The onion goes golden and the pepper dull and blistered, so each stir picture is further along."""
    pepper = big_pepper(cooked=cooked * .9, sauce="#86701c", soak=.3 * cooked)
    return in_oil(tossed(onion_petal(cooked=cooked), 36, evenness=9) + tossed(pepper, 26, evenness=9), "#ffb21e", cooked * .7)


def masala(cooked):
    juice = ramp(cooked, OIL, "#f08a30", "#df5a20")
    soft = {"cooked": cooked, "sauce": juice, "soak": .5 * cooked ** 2}
    pieces = (tossed([garlic(**soft), ginger(**soft)], 24, 104) + tossed(onion_petal(size=.9 - .25 * cooked, **soft), 48)
              + tossed(tomato(size=1.2 - .2 * cooked, **soft)(cooked=cooked * .6), 42))
    if cooked < .6:
        return in_oil(pieces, juice, cooked)
    pulp = gravy(juice, 40 + 82 * cooked)
    return in_oil(pulp + pieces, juice, cooked) + group(pulp, filter=mottle(.035, cooked - .45, 7))


def paneer_cubes(cooked):
    return tossed(paneer(cooked=cooked, size=1.3), 19, 122, 40)


def sizzling_paneer():
    return coated(paneer_cubes(1), OIL, 5, .9) + paneer_cubes(1) + bubbles(44, 124, "#ffeaa0", 4)


def bay_leaves(**changes):
    return "".join(bay_leaf(size=1.1, **changes).draw(*polar(94, angle), angle + 20) for angle in (-70, 50, 170))


def vegetables_in(colour, soak):
    return coated(tossed([kind(sauce=colour, soak=soak) for kind in FRIED_VEGETABLES], 24, 126, 12), colour, 3)


def simmering(cooked):
    """The powders and the water go into the gravy, and it darkens."""
    colour = mix(ONION_TOMATO_PASTE, SIMMERED, cooked)
    powders = stains((CHILLI_POWDER, TURMERIC, CUMIN_POWDER, CORIANDER_POWDER, CLOVE_POWDER, TURMERIC), 130, max(0, .9 - cooked * 2))
    return (gravy(colour, PAN_RADIUS + 1, .3 + .7 * cooked) + group(powders, filter=mottle(.3, .8, 6)) + swirls(colour, 130, 6, 1 - cooked)
            + bubbles(round(44 * cooked ** 2), 132, mix(colour, OIL, .5), 8)
            + vegetables_in(colour, .04 + .08 * cooked) + coated(bay_leaves(cooked=cooked), colour, 2))


def finished(mixed):
    """The cream marbles the gravy and is gone; the paneer takes its colour, and is garnished at the last."""
    colour = mix(SIMMERED, "#ea6a2c", mixed)
    marbling = group(drizzle(mix(MILK, "#f8a860", mixed), 124, 13 + 12 * mixed, 2.6), filter=blur(.4 + 4 * mixed), opacity=1 - mixed ** 2)
    drawing = (gravy(colour, PAN_RADIUS + 1) + marbling + vegetables_in(colour, .12)
               + coated(tossed(fried_paneer(cooked=.75, sauce=SAFFRON, soak=.24 * mixed), 15, 116, 40), colour, 1.6 + 1.6 * mixed))
    if mixed < 1:
        return drawing
    return (drawing + scatter(fenugreek_leaf(size=.7, cooked=1), 22, 116) + drizzle(MILK, 40, 7, 1.8) + scatter(ginger(size=.9), 5, 84, hole=40)
            + scatter(coriander_leaf, 7, 112, evenness=10, hole=40))


FRYING = {
    "kp1_blue_onion.png": blue_tag("Onion"),
    "kp1_onion.png": bowl_of(onion_petal(size=.9)),
    "kp1_yellow_pepper.png": yellow_tag("Green pepper"),
    "kp1_pepper.png": bowl_of(green_pepper(size=1.15)),
    "kp1_pan_onion.png": pan_layer(lambda: tossed(onion_petal, 36, evenness=9)),
    "kp1_pan_pepper.png": pan_layer(lambda: tossed(big_pepper, 26, evenness=9)),
    "kp1_pan_ani1.png": pan_layer(lambda: onion_and_pepper(.08)),
    "kp1_pan_ani2.png": pan_layer(lambda: onion_and_pepper(.55)),
    "kp1_pan_ani3.png": pan_layer(lambda: onion_and_pepper(1)),
    "kp2_blue_garlic_ginger.png": blue_tag("Garlic & ginger"),
    "kp2_garlic_ginger.png": bowl_of([garlic, ginger(size=1.2)]),
    "kp2_yellow_onion.png": yellow_tag("Onion"),
    "kp2_blue_tomato.png": blue_tag("Tomato"),
    "kp2_tomato.png": bowl_of(tomato(size=1.2)),
    "kp2_pan_oil.png": pan_layer(lambda: oil(116)),
    "kp2_pan_garlic_ginger.png": pan_layer(lambda: tossed([garlic, ginger], 24, 104)),
    "kp2_pan_onion.png": pan_layer(lambda: tossed(onion_petal(size=.9), 48)),
    "kp2_pan_tomato.png": pan_layer(lambda: tossed(tomato(size=1.2), 42)),
    "kp2_pan_ani1.png": pan_layer(lambda: masala(.08)),
    "kp2_pan_ani2.png": pan_layer(lambda: masala(.42)),
    "kp2_pan_ani3.png": pan_layer(lambda: masala(.75)),
    "kp2_pan_ani4.png": pan_layer(lambda: masala(1)),
    "kp4_blue_paneer.png": blue_tag("Paneer"),
    "kp4_paneer.png": bowl_of(paneer(size=1.1)),
    "kp4_pan_oil.png": pan_layer(lambda: oil(128)),
    "kp4_pan_paneer1.png": pan_layer(lambda: paneer_cubes(0)),
    "kp4_pan_paneer2.png": pan_layer(sizzling_paneer),
}

GRAVY = {
    "kp5_blue_butter.png": blue_tag("Butter"),
    "kp5_butter.png": bowl_layer(lambda: butter(size=1.35).draw(-14, 16, -14) + butter(size=1.35).draw(14, -14, 18)),
    "kp5_yellow_bay_leaf.png": yellow_tag("Bay leaves"),
    "kp5_bay_leves.png": bowl_layer(lambda: "".join(bay_leaf(size=1.2).draw(*polar(24, turn - 90), turn) for turn in range(0, 360, 60))),
    "kp5_blue_gravy.png": blue_tag("Gravy"),
    "kp5_gravy.png": bowl_layer(lambda: gravy(ONION_TOMATO_PASTE, BOWL_RADIUS - 2, .3)),
    "kp5_yellow_fry_onion_pepper.png": yellow_tag("Onion & pepper"),
    "kp5_fries_onion_pepper.png": bowl_of(FRIED_VEGETABLES),
    "kp5_blue_paneer.png": blue_tag("Fried paneer"),
    "kp5_paneer.png": bowl_of(fried_paneer(size=1.1)),
    "kp5_pan_butter1.png": pan_layer(lambda: liquid(MELTED_BUTTER, 52, .2, .14) + butter(size=1.5, cooked=.15).draw(turn=16)),
    "kp5_pan_butter2.png": pan_layer(lambda: liquid(MELTED_BUTTER, 122, .12, .06) + bubbles(70, 114, CREAM, 5)),
    "kp5_pan_bay_leaves.png": pan_layer(bay_leaves),
    "kp5_pan_gravy.png": pan_layer(lambda: group(gravy(ONION_TOMATO_PASTE, 100, .3), filter=shadow(2))),
    "kp5_pan_fry_onion_pepper.png": pan_layer(lambda: tossed(FRIED_VEGETABLES, 24, 112, 12)),
    "kp5_pan_coriander_powder.png": spoonful(CORIANDER_POWDER, -52, 44, 28),
    "kp5_pan_pepper.png": spoonful(BLACK_PEPPER, 4, 72, 22),
    "kp5_pan_cinnmon_powder.png": spoonful(CINNAMON_POWDER, 58, 42, 28),
    "kp5_cumin_powder.png": spoonful(CUMIN_POWDER, 70, -16, 28),
    "kp5_clove_powder.png": spoonful(CLOVE_POWDER, -30, -64, 22),
    "kp5_pan_paprika.png": spoonful(CHILLI_POWDER, 30, -62, 28),
    "kp5_turmeric_powder.png": spoonful(TURMERIC, -68, -16, 28),
    "kp5_pan_salt.png": spoonful(WHITE, 0, 0, 23),
    "kp5_pan_water.png": pan_layer(lambda: clear_water(PAN_RADIUS)),
    "kp5_pan_paneer.png": pan_layer(lambda: tossed(fried_paneer, 15, 116, 40)),
    "kp5_pan_cream.png": pan_layer(lambda: drizzle(MILK, 96, 13, 2.6)),
    "kp5_pan_ani1.png": pan_layer(lambda: simmering(0), seed="gravy"),
    "kp5_pan_ani3.png": pan_layer(lambda: simmering(.5), seed="gravy"),
    "kp5_pan_ani4.png": pan_layer(lambda: simmering(1), seed="gravy"),
    "kp5_pan_ani5.png": pan_layer(lambda: finished(0), seed="gravy"),
    "kp5_pan_ani6.png": pan_layer(lambda: finished(.4), seed="gravy"),
    "kp5_pan_ani7.png": pan_layer(lambda: finished(.8), seed="gravy"),
    "kp5_pan_ani8.png": pan_layer(lambda: finished(1), seed="gravy"),
}

RECIPES = FRYING | GRAVY
