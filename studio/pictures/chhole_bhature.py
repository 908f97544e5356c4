"""Chhole bhature: boiled chick peas, their masala, and the dough that is kneaded, cut and fried."""
from clay import Solid, cut_out
from kit import *

from .served import breads

CHHOLE = "#b84e12"
OIL_ON_FLOUR = "#f7dc8e"  # thin, so it looks far paler than oil in a pan
WET_FLOUR = "#e9cf8f"
WHOLE_SPICES = [bay_leaf, cinnamon, cardamom, cardamom]
TEMPERING = [bay_leaf, cinnamon]
soaked_pea = chick_pea(size=1.05)
# One colour for the boiled peas wherever they are: in the pan, in the sieve and in the next pan.
boiled_pea = chick_pea(cooked=.35, size=1.18)


def spices_in_bowl(*small):
    """A fan of bay leaves, with cinnamon across it."""
    leaves = "".join(bay_leaf(size=1.1).draw(*polar(28, turn - 90), turn) for turn in (-110, 110, -56, 56, 0))
    sticks = "".join(cinnamon(size=1.25).draw(x, y, turn) for x, y, turn in ((-2, 10, -22), (0, 27, -8), (4, 44, 4)))
    return leaves + sticks + "".join(kind.draw(x, y) for kind, (x, y) in zip(small, ((-44, 32), (46, 26), (-26, -6), (24, -18), (-30, 50))))


def spices_in_pan(kinds, count, **changes):
    return place([kind(**changes) for kind in kinds], [polar(54 + 38 * (i % 2), 20 + 360 * i / count) for i in range(count)])


def boiled():
    froth = bubbles(70, PAN_RADIUS - 2, CREAM, 7)
    return liquid("#f7c860", PAN_RADIUS - 2, .15) + heap(boiled_pea, 130) + boiled_spices() + froth


def boiled_spices():
    """The whole spices stay with the peas until the masala pan."""
    return spices_in_pan(WHOLE_SPICES, 4, cooked=.6)


def vegetables(cooked, **changes):
    return (tossed(onion(cooked=cooked, size=1 - .2 * cooked, **changes), 66)
            + tossed(tomato(cooked=cooked, size=1.08 - .25 * cooked, **changes), 38, 118))


def frying(cooked):
    """Onion and tomato soften until their juice takes the place of the oil."""
    juice = ramp(cooked, GINGER_GARLIC, "#f0a238", "#e2702a")
    pieces = vegetables(cooked, sauce=juice, soak=.3 * cooked) + tossed(cumin_seed(cooked=cooked), 30)
    return (oil(PAN_RADIUS - 2, sizzling=1) + coated(pieces, juice, 2 + 5 * cooked) + spices_in_pan(TEMPERING, 4, cooked=cooked)
            + bubbles(round(40 * cooked), 126, "#ffeaa0", 4))


def masala(mixed):
    """The powders are worked in, and the vegetables melt into a paste."""
    colour = mix("#e2702a", tone(CHHOLE, .06), mixed)
    powders = stains((CHILLI_POWDER, TURMERIC, GARAM_MASALA, CORIANDER_POWDER, CHILLI_POWDER, TURMERIC), 126, 1 - mixed)
    pieces = vegetables(1, sauce=colour, soak=.3 + .35 * mixed)
    return (oil(PAN_RADIUS - 2, sizzling=1) + gravy(colour, 104 + 28 * mixed)
            + group(coated(pieces, colour, 6), scale=1 - .06 * mixed) + group(powders, filter=mottle(.3, .8, 6))
            + swirls(colour, 120, 4, mixed * .7) + spices_in_pan(TEMPERING, 4, cooked=1, sauce=colour, soak=.25 * mixed))


def chhole(thick):
    """Pale peas in thin broth take up the masala, and are garnished at the last."""
    colour = mix("#d46a20", CHHOLE, thick)
    broth = group(liquid("#f0a040", PAN_RADIUS - 1, .6), opacity=max(0, 1 - thick * 1.6))
    pea_in_sauce = chick_pea(cooked=.6 + .4 * thick, size=1.18, sauce=colour, soak=.1 * thick)
    below = tossed([pea_in_sauce(soak=.55), tomato(cooked=1, size=.7, sauce=colour), pea_in_sauce(soak=.45)], 60, 130)
    drawing = (gravy(colour, PAN_RADIUS + 1) + coated(below, colour, 4) + broth + coated(tossed(pea_in_sauce, 62, 102 + 24 * thick ** .5, 9), colour, 2.6)
               + bubbles(round(30 * thick), 134, mix(colour, OIL, .6), 5))
    if thick < 1:
        return drawing + spices_in_pan(TEMPERING, 2, cooked=1, sauce=colour, soak=.2)
    return (drawing + onion_ring.draw(-30, -14) + onion_ring(size=.85).draw(-6, -34) + green_chilli(size=1.1).draw(34, 26, -32)
            + scatter(ginger(size=.9), 5, 60) + scatter(coriander_leaf, 9, 112, evenness=10))


def soaking_oil():
    """Oil poured on flour: a thin clear sheen of pale gold, darker where the flour has drunk it in, that soaks away at a
    ragged edge into small wet crumbs. It has no rim, and nothing of it stands up off the flour."""
    edge = blob(42, .22, 13)
    soaked = path(edge, radial((0, WET_FLOUR, .85), (.62, WET_FLOUR, .7), (.86, WET_FLOUR, .3), (1, WET_FLOUR, 0)), filter=mottle(.06, .9, 2.5))
    sheen = path(blob(29, .18, 11), radial((0, OIL_ON_FLOUR, .55), (.72, OIL_ON_FLOUR, .4), (1, OIL_ON_FLOUR, 0), at=(.46, .44)))
    crumbs = "".join(curd(colour=WET_FLOUR, size=rng.uniform(.3, .55)).draw(*polar(rng.uniform(28, 44), rng.uniform(0, 360))) for _ in range(9))
    beads = "".join(disc(r, OIL_ON_FLOUR, x, y, opacity=.6) + glint(x - r * .3, y - r * .35, r * .5, r * .3, opacity=.85)
                    for x, y, r in ((-9, -6, 3.2), (7, 5, 2.4), (-3, 13, 2), (15, -9, 1.8)))
    light = path(ribbon(coil(22, 22, 200, 60, 16), 2.4), WHITE, opacity=.5) + glint(-8, -12, 11, 4, opacity=.3) + glint(9, -2, 6, 2, opacity=.3)
    return soaked + crumbs + sheen + light + beads


def flour_left(amount):
    """What still lies round the dough in the mixing bowl."""
    return group(dusting(tone(DOUGH, -.08), 132) + scatter(curd(colour=DOUGH, size=.7), round(46 * amount), 134, hole=96), opacity=min(1, amount * 2))


def lumps(count, size, reach, rough):
    return "".join(group(dough(moved(blob(size * rng.uniform(.7, 1.15), .26, 8), x, y), rough=rough), filter=shadow(2, .3))
                   for x, y in sorted(spots(count, reach, 8), key=lambda spot: spot[1]))


def shaggy(gathered):
    """Wet flour gathers into fewer and larger lumps."""
    wet = group(batter(tone(DOUGH, -.04), 92, lumpy=1), opacity=1 - gathered)
    return (group(powder(FLOUR, 138 - 40 * gathered), opacity=1 - .5 * gathered) + flour_left(1) + wet
            + lumps(round(30 - 21 * gathered), 15 + 27 * gathered, 92 - 24 * gathered, .8))


def folds(radius, count, strength):
    """The creases that kneading leaves."""
    lines = [coil(radius * .12, radius * .86, 360 * i / count + rng.uniform(-14, 14), 80) for i in range(count)]
    return group(*(path(ribbon(line, 7), tone(DOUGH, -.24)) + path(moved(ribbon(line, 6), 3, 4), tone(DOUGH, .7)) for line in lines),
                 filter=blur(1.3), opacity=strength)


def dough_ball(radius, smooth):
    edge = blob(radius, .02 + .11 * (1 - smooth), 19)
    return (group(dough(edge, rough=(1 - smooth) * .9), filter=shadow(5)) + clipped(edge, folds(radius, 5, 1 - smooth))
            + ellipse(radius * .5, radius * .36, glow(WHITE, .6 * smooth), -radius * .26, -radius * .34) + shine(edge, .6 * smooth ** 2, radius * .16))


def kneaded(smooth):
    return flour_left(.6 * (1 - smooth)) + dough_ball(112 - 8 * smooth, smooth)


def upright(drawing):
    """The dough comes to rest turned by 30 degrees; this keeps its light at the upper left."""
    return group(drawing, turn=30)


def floury(edge, radius, amount):
    """Flour left on dough: soft patches, heavier towards the rim, and loose grains."""
    patches = path(edge, WHITE, filter=mottle(.012, .34, 2.6), opacity=.5 * amount)
    rim = path(edge, radial((.62, WHITE, 0), (1, WHITE, .55 * amount)))
    grains = scatter(speck(colour=WHITE, size=.8), round(radius * 1.1 * amount), radius * .94, evenness=1)
    return clipped(edge, patches, rim, grains)


def rolled(edge, radius, thickness, flour=1):
    """Dough rolled flat: its cut side shows below a soft rounded rim, and it lies on its own shadow."""
    side = moved(edge, thickness * .45, thickness)
    below = path(side, tone(DOUGH, -.3)) + stroke(side, tone(DOUGH, -.48), 1.8)
    face = path(edge, radial((0, tone(DOUGH, .32)), (.6, tone(DOUGH, .08)), (1, tone(DOUGH, -.06)), at=(.34, .3), r=.9))
    pores = scatter(speck(colour=tone(DOUGH, -.22), size=.55), round(radius * .5), radius * .9, evenness=1)
    grain = path(edge, tone(DOUGH, -.1), filter=mottle(.06, .3, 2.5), opacity=.3)
    skin = group(face + grain + pores, filter=puff(thickness * 2.6, tone(DOUGH, -.42), .6, .75))
    rim = stroke(moved(edge, scale=1 - thickness * 2.4 / radius), tone(DOUGH, -.2), thickness * .5, .3, filter=blur(thickness * .5))
    return (group(below + skin, filter=shadow(thickness * .9, .42)) + clipped(edge, rim) + floury(edge, radius, flour)
            + stroke(edge, tone(DOUGH, -.36), 1.6) + shine(edge, .45, thickness * 1.1))


def dough_sheet():
    """Thin and wide, and not quite round, with the marks of the pin across it."""
    edge = blob(236, .022, 13)
    strokes = "".join(path(ribbon(f"M-260 {y}Q0 {y + bend} 260 {y + 6}", width), WHITE, opacity=.4)
                      for y, bend, width in ((-120, 14, 30), (-30, -10, 22), (70, 12, 34), (150, -8, 18)))
    return rolled(edge, 236, 4.5, .8) + clipped(edge, group(strokes, filter=blur(9)))


def resting_ball():
    """The kneaded lump, round and high, sitting in a little flour."""
    edge = blob(136, .03, 17)
    dusted = clipped(edge, group(path(edge, WHITE, filter=mottle(.02, .3, 2.4)), opacity=.42),
                     scatter(speck(colour=WHITE, size=.9), 90, 120, evenness=1))
    underside = clipped(edge, disc(136, radial((.55, tone(DOUGH, -.5), 0), (1, tone(DOUGH, -.5), .75), at=(.36, .3), r=.78)))
    cast = group(path(moved(edge, 12, 20), SHADOW, opacity=.45), filter=blur(9))
    return cast + dough_ball(136, .94) + underside + dusted


def floured_worktop():
    sweeps = "".join(group(dusting(FLOUR, rng.uniform(90, 130)), x=x * 1.3, y=y) for x, y in spots(11, 150, 6))
    return ellipse(290, 230, glow(FLOUR, .55)) + group(dusting(FLOUR, 255), scale=(1.28, 1)) + sweeps


def rolling_pin():
    barrel = slab(360, 66, 20)
    handle = solid("M170 -9H196C214 -12 226 -19 252 -19C278 -19 278 19 252 19C226 19 214 12 196 9H170Z", RED)
    bands = mirrored("".join(box(x, -40, width, 80, 0, colour) for x, width, colour in ((138, 9, RED), (150, 5, YELLOW), (158, 9, TEAL))))
    roundness = path(barrel, linear((0, WHITE, .1), (.25, WHITE, .45), (.5, WHITE, 0), (.55, SHADOW, 0), (1, SHADOW, .35)))
    wood = tone(WOOD, -.08)
    return group(mirrored(handle), solid(barrel, wood, gloss=0, inside=wood_grain(barrel, wood) + bands + roundness, fill=wood), filter=shadow(4))


def cutter():
    """A steel blade inside a fluted collar."""
    flutes = star(95, .86, 18, .5)
    collar = path(path_data(flutes) + path_data(oval(70)), dome(TEAL), fill_rule="evenodd", filter=puff(4, tone(TEAL, -.5)))
    blade = ring(69, tone(STEEL, -.5), 10) + ring(69, metal(STEEL, (1, 1)), 7)
    # The collar stops short of the canvas edge, to leave its shadow room.
    return group(group(collar, stroke(flutes, tone(TEAL, -.46), 2), around(18, disc(2.4, WHITE, y=-81)), scale=.93), blade, filter=shadow(3))


def cut_mark():
    dashes = around(14, stroke(arc(84, 0, 14), WHITE, 12)) + around(14, stroke(arc(84, 0, 14), RED, 7))
    return disc(84, YELLOW, opacity=.22) + dashes


def dough_disc():
    """A round cut from the sheet: as thin, with a crisp cut side."""
    edge = blob(76, .008, 9)
    return rolled(edge, 76, 4.5, .6)


# Fried and raw share one canvas, as one fades into the other. Both lie a little off its middle, towards the lower left,
# so that on the plate the last one served stays clear of the button in the corner above it.
BHATURA_SPOT = (-8, 7)


def raw_bhatura():
    return group(dough(blob(98, .02, 14), depth=7), x=BHATURA_SPOT[0], y=BHATURA_SPOT[1], filter=shadow(3))


def fried_bhatura():
    """The bhatura that is served, seen from above."""
    model = cut_out(Solid(*breads.bhatura(.64), (0, 0, 0), tip=57))
    return group(model, x=BHATURA_SPOT[0], y=BHATURA_SPOT[1], filter=shadow(2.4))


BOILING = {
    "cb1_yellow_seasoning.png": yellow_tag("Whole spices"),
    "cb1_seasoning.png": bowl_layer(lambda: spices_in_bowl(*[cardamom(size=1.1)] * 5)),
    "cb1_blue_chick_peas.png": blue_tag("Chick peas"),
    "cb1_chick_peas.png": bowl_of(soaked_pea),
    # Barely tinted, so that what boils in it keeps the colour that it has once it is drained.
    "cb1_pan_water.png": pan_layer(lambda: clear_water(PAN_RADIUS + 4, .04)),
    "cb1_pan_seasoning.png": pan_layer(lambda: spices_in_pan(WHOLE_SPICES, 9, size=1.1)),
    "cb1_pan_chick_peas1.png": pan_layer(lambda: tossed(soaked_pea, 76, 126, 3)),
    "cb1_pan_chick_peas2.png": pan_layer(boiled),
    "cb2_bowl_waterNew.png": pan_layer(lambda: water(124) + heap(boiled_pea, 108) + group(boiled_spices(), scale=.85) + clear_water(124, .04)),
    "cb2_bowl_chick_peas.png": pan_layer(lambda: group(heap(boiled_pea, 108) + scatter(boiled_pea, 16, 134, evenness=6, hole=100), filter=shadow(3))
                                         + group(boiled_spices(), scale=.85)),
    "cb2_bowl_water.png": pan_layer(lambda: draining(WATER, 124)),
}

MASALA_PAN = {
    "cb3_blue_seasoning.png": blue_tag("Whole spices"),
    "cb_seasoning.png": bowl_layer(spices_in_bowl),
    "cb3_blue_onion.png": blue_tag("Onion"),
    "cb3_onion.png": bowl_of(onion),
    "cb3_yellow_tomato.png": yellow_tag("Tomato"),
    "cb3_tomato.png": bowl_of(tomato),
    "cb3_blue_ginger_garlic_paste.png": blue_tag("Ginger & garlic"),
    "cb3_ginger_garlic_paste.png": bowl_layer(lambda: paste(GINGER_GARLIC, 56)),
    "cb3_blue_boil_chick_peas.png": blue_tag("Chick peas"),
    "cb3_boil_chick_peas.png": bowl_of(boiled_pea),
    "cb3_pan_oil.png": pan_layer(lambda: oil(PAN_RADIUS - 2)),
    "cb3_pan_seasoning.png": pan_layer(lambda: spices_in_pan(TEMPERING, 4)),
    "cb3_pan_cumin_seed.png": pan_of(cumin_seed(size=1.15), 90, 108),
    "cb3_pan_onion.png": pan_layer(lambda: tossed(onion, 66)),
    "cb3_pan_tomato.png": pan_layer(lambda: tossed(tomato(size=1.08), 38, 118)),
    "cb3_pan_chilli_powder.png": spoonful(CHILLI_POWDER, 0, 62),
    "cb3_pan_turmeric_powder.png": spoonful(TURMERIC, 62, 28),
    "cb3_coriander_powder.png": spoonful(CORIANDER_POWDER, -60, 34),
    "cb3_cumin_powder.png": spoonful(CUMIN_POWDER, -60, -38),
    "cb3_dry_mango_powder.png": spoonful(DRY_MANGO_POWDER, 0, -68),
    "cb3_hot_spices.png": spoonful(GARAM_MASALA, 60, -40),
    "cb3_salt.png": spoonful(WHITE, 0, 0, 24),
    "cb3_pan_chick_peas.png": pan_layer(lambda: group(heap(boiled_pea, 82), filter=shadow(3)) + scatter(boiled_pea, 14, 116, hole=80)),
    "cb3_pan_water.png": pan_layer(lambda: clear_water(PAN_RADIUS + 4)),
    "cb3_pan_ani1.png": pan_layer(lambda: frying(.15)),
    "cb3_pan_ani2.png": pan_layer(lambda: frying(.55)),
    "cb3_pan_ani3.png": pan_layer(lambda: frying(1)),
    "cb3_pan_ani4.png": pan_layer(lambda: masala(0), seed="masala"),
    "cb3_pan_ani5.png": pan_layer(lambda: masala(.35), seed="masala"),
    "cb3_pan_ani6.png": pan_layer(lambda: masala(.7), seed="masala"),
    "cb3_pan_ani7.png": pan_layer(lambda: masala(1), seed="masala"),
    "cb3_pan_ani8.png": pan_layer(lambda: chhole(0), seed="chhole"),
    "cb3_pan_ani9.png": pan_layer(lambda: chhole(.35), seed="chhole"),
    "cb3_pan_ani10.png": pan_layer(lambda: chhole(.75), seed="chhole"),
    "cb3_pan_ani11.png": pan_layer(lambda: chhole(1), seed="chhole"),
}

BHATURE = {
    "cb4_bowl_flour.png": pan_layer(lambda: powder(FLOUR, 134)),
    "cb4_baking_powder.png": spoonful(WHITE, 0, 0),
    "cb4_bowl_salt.png": pan_layer(lambda: group(dusting(WHITE, 46), scatter(sugar(size=.9), 110, 40, evenness=1), x=56, y=-26)),
    "cb4_bowl_oil.png": picture(100, 100, soaking_oil),
    "cb4_bowl_water.png": pan_layer(lambda: liquid(WATER, 56, .4, .14) + bubbles(8, 44, "#dff5ff")),
    "cb4_bowl_ani1.png": pan_layer(lambda: shaggy(0)),
    "cb4_bowl_ani2.png": pan_layer(lambda: shaggy(.5)),
    "cb4_bowl_ani3.png": pan_layer(lambda: shaggy(1)),
    "cb4_bowl_ani4.png": pan_layer(lambda: kneaded(0), seed="dough"),
    "cb4_bowl_ani5.png": pan_layer(lambda: kneaded(.35), seed="dough"),
    "cb4_bowl_ani6.png": pan_layer(lambda: kneaded(.68), seed="dough"),
    "cb4_bowl_ani7.png": pan_layer(lambda: kneaded(1), seed="dough"),
    "cb5_flour_dust.png": picture(680, 540, floured_worktop),
    "cb5_flour_dough.png": picture(520, 520, lambda: upright(resting_ball())),
    "cb5_flour_dough1.png": picture(520, 520, lambda: upright(dough_sheet())),
    "cb5_rolling_pin.png": picture(560, 90, rolling_pin),
    "cb5_dough_mold.png": picture(190, 190, cutter),
    "cb5_indication.png": picture(190, 190, cut_mark),
    "cb5dough_cut.png": picture(170, 170, dough_disc),
    "cb6_bhature1.png": picture(220, 220, raw_bhatura),
    "cb6_bhature2.png": picture(220, 220, fried_bhatura, seed="bhatura"),
}

RECIPES = BOILING | MASALA_PAN | BHATURE
