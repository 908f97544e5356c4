"""Liquids, pastes, doughs, crusts and powders, seen from above. `group(…, scale=(1, .4))` lays one on its side."""
from .arrange import scatter, spots
from .colour import WHITE, mix, ramp, tone
from .light import blur, dome, glint, glow, mottle, puff, radial, relief, roughen, shadow, shine
from .recipe import rng
from .shapes import blob, coil, girth, moved, ribbon, trace
from .spices import speck
from .svg import clipped, disc, ellipse, group, path, stroke

WATER = "#8adcff"
OIL = "#ffbc26"
MILK = "#fffcf2"
SYRUP = "#fbdf92"
LEMON_JUICE = "#f8ee8c"
TAMARIND = "#7e3f1c"
GINGER_GARLIC = "#efd9a0"
MASALA = "#c85a18"
TOMATO_GRAVY = "#e04c1a"
SAMBAR = "#e2851e"
BHAJI = "#d9501c"
RICE_BATTER = "#fff8e6"
URAD_BATTER = "#f9e8bc"
GRAM_BATTER = "#fbcb45"
DOUGH = "#f9e6bc"
MASHED_POTATO = "#f9dc7e"
COCONUT_CHUTNEY = "#f6f5dc"
GREEN_CHUTNEY = "#62ad34"
GARLIC_CHUTNEY = "#d8421a"
ONION_TOMATO_PASTE = "#ee6a2a"


def bubbles(count, radius, colour=WHITE, size=5):
    drawing = ""
    for x, y in spots(count, radius - size, 2):
        r = size * rng.uniform(.35, 1)
        drawing += (disc(r, radial((.45, colour, .12), (1, tone(colour, .4), .7)), x, y, stroke=tone(colour, -.2), stroke_width=.6, stroke_opacity=.6)
                    + glint(x - r * .35, y - r * .4, r * .32, r * .2, opacity=.9))
    return drawing


def _strokes_round(radius, count, sweep):
    """Short curves that follow the edge of a pan, spread from its middle to its rim."""
    start = rng.uniform(0, 360)
    distances = [radius * (.22 + .64 * (i + rng.random()) / count) for i in range(count)]
    return [coil(d, d * rng.uniform(.86, 1.04), start + i * 137.5, sweep * rng.uniform(.6, 1.2)) for i, d in enumerate(distances)]


def swirls(colour, radius, count=6, strength=1):
    """The furrows that a spoon leaves."""
    width = 2 + radius * .055
    lines = _strokes_round(radius, count, 130)
    soft = "".join(path(moved(ribbon(line, width * 1.3), width * .3, width * .5), tone(colour, -.25), opacity=.5)
                   + path(ribbon(line, width), tone(colour, .3), opacity=.75) for line in lines)
    wet = "".join(path(moved(ribbon(line[14:28], width * .26), -width * .1, -width * .2), WHITE, opacity=.55) for line in lines)
    return group(group(soft, filter=blur(width * .14)), wet, opacity=min(1, strength))


def liquid(colour, radius, clear=.5, wobble=.012):
    """Anything thin. `clear` is how much of what lies under it shows through."""
    edge, opacity = blob(radius, wobble, 14), 1 - clear
    fill = radial((0, tone(colour, .25), opacity * .9 + .1 * (not clear)), (.75, colour, opacity),
                  (1, tone(colour, -.08), min(1, opacity + .25)), at=(.47, .46), r=.54)
    ripples = "".join(path(ribbon(line, 1.4 + radius * .014), tone(colour, .7), opacity=.5) for line in _strokes_round(radius, 5, 70))
    return (path(edge, fill, stroke=tone(colour, -.18), stroke_width=1.4, stroke_opacity=.7) + ripples + shine(edge, .6, 2.5 + radius * .06)
            + ellipse(radius * .42, radius * .3, glow(WHITE, .25), -radius * .3, -radius * .38))


def water(radius, boiling=0):
    return liquid(WATER, radius, .4) + bubbles(round(radius * (.05 + .4 * boiling)), radius * .92, "#dff5ff", 4 + 6 * boiling)


def oil(radius, sizzling=0):
    """A puddle when it is small, a panful when it is large."""
    return (liquid(OIL, radius, .16, .012 if radius > 120 else .08)
            + bubbles(round(radius * (.06 + .5 * sizzling)), radius * .88, "#ffeaa0", 3.5 + 2 * sizzling))


def milk(radius):
    rim = disc(radius - 1, radial((.6, "#dcc9a0", 0), (1, "#dcc9a0", .6), at=(.47, .46), r=.54))
    return liquid(MILK, radius, 0) + rim + swirls(MILK, radius, 4, .6) + bubbles(round(radius * .1), radius * .95, MILK, 3.5)


def gravy(colour, radius, oily=1):
    """A thick spiced sauce, with red-gold oil at its edge."""
    edge, fat = blob(radius - 3, .025, 22), mix(colour, OIL, .6)
    surface = path(edge, radial((0, tone(colour, .14)), (.7, colour), (1, tone(colour, -.14)), at=(.46, .44), r=.56))
    surface += path(edge, tone(colour, -.22), filter=mottle(.03, .3), opacity=.55) + path(edge, fat, filter=mottle(.045, .16, 9), opacity=.6 * oily)
    flecks = [speck(colour=tone(colour, -.42)), speck(colour=tone(colour, .35)), speck(colour=tone(colour, -.25), size=1.4)]
    return (path(blob(radius, .015, 22), fat, opacity=.9 * oily)
            + group(group(surface, filter=relief(.05, 6.5, .9, mix(colour, "#c9884a", .55))), filter=puff(4, tone(colour, -.45), .5, .15))
            + swirls(colour, radius, 5, .7) + scatter(flecks, round(radius ** 2 / 130), radius - 6, evenness=1)
            + bubbles(round(radius * .09 * oily), radius * .9, fat, 3.6))


def curry(colour, radius, *servings, squash=1, oily=1):
    """Gravy with things in it, some sunk and some on top. Each serving is (ingredient, count)."""
    sunk = "".join(scatter(kind(sauce=colour, soak=.55), count // 3, radius - 8, squash, 2) for kind, count in servings)
    afloat = "".join(scatter(kind if kind.sauce else kind(sauce=colour, soak=.12), count - count // 3, radius - 10, squash, 3)
                     for kind, count in servings)
    return group(gravy(colour, radius, oily), scale=(1, squash)) + sunk + afloat


def batter(colour, radius, lumpy=0):
    """Smooth and glossy; with `lumpy` near 1 it is hardly mixed."""
    edge = blob(radius, .02 + .04 * lumpy, 14)
    surface = path(edge, radial((0, tone(colour, .25)), (.7, colour), (1, tone(colour, -.06))),
                   filter=relief(.05 + .03 * lumpy, 1.2 + 6 * lumpy, .35, tone(colour, -.2)))
    return (group(surface, filter=puff(3 + radius * .05, tone(colour, -.4))) + stroke(edge, tone(colour, -.28), 1.3)
            + swirls(colour, radius, 6, 1 - lumpy * .6) + bubbles(round(radius * .1), radius * .85, colour, 2.8) + shine(edge, .55))


def paste(colour, radius):
    """A spooned dollop with a peak."""
    drawing = ""
    for share, rise in ((1, 0), (.7, .08), (.4, .17)):
        edge = moved(blob(radius * share, .09, 9), -radius * rise * .3, -radius * rise)
        drawing += group(group(path(edge, dome(colour), filter=relief(.22, 1.6, .5, tone(colour, -.2))), filter=puff(radius * .1, tone(colour, -.42)))
                         + stroke(edge, tone(colour, -.32), 1.1, .8) + shine(edge, .5), filter=shadow(1 + radius * .025, .25))
    return drawing + scatter(speck(colour=tone(colour, -.2)), round(radius * .6), radius * .85, evenness=1)


def mash(colour, radius, lumpy=.5):
    """Soft fluffy drifts: potato, chenna, thick bhaji."""
    def drift(size, x, y, light):
        edge = moved(blob(size, .16 + .1 * lumpy, 9), x, y)
        return (path(moved(edge, size * .08, size * .16), tone(colour, -.3), opacity=.5)
                + path(edge, radial((0, tone(colour, .5 + light)), (.6, tone(colour, light)), (1, tone(colour, -.13)), at=(.38, .3), r=.72)))
    drifts = "".join(drift(radius * size * rng.uniform(.8, 1.15), x, y, light)
                     for count, reach, size, light in ((22, .7, .25, -.03), (9, .48, .23, .08), (round(26 * lumpy), .8, .07, .15))
                     for x, y in sorted(spots(count, radius * reach, 8), key=lambda spot: spot[1]))
    body = group(path(blob(radius * .92, .05, 16), tone(colour, -.1)), drifts, filter=roughen(4 + 4 * lumpy, .07))
    body = group(body, filter=relief(.12, 1.2 + lumpy, .15, tone(colour, -.15)))
    return group(group(body, filter=puff(radius * .1, tone(colour, -.36), .5, .2)), filter=shadow(2.5))


def dough(shape, colour=DOUGH, rough=0, depth=None):
    """A soft lump of any outline; a small `depth` makes it a rolled sheet."""
    depth = depth or girth(trace(shape)) * .26
    skin = path(shape, dome(colour), filter=relief(.07, 1 + 5 * rough, .1, tone(colour, -.2))) + path(shape, WHITE, filter=mottle(.05, .2, 3), opacity=.45)
    return group(skin, filter=puff(depth, tone(colour, -.4), .55)) + stroke(shape, tone(colour, -.34), 1.6)


def crust_colour(cooked):
    return ramp(cooked, DOUGH, "#fad672", "#f5b53c", "#e99a2c")


def crust(shape, cooked=1, frequency=.14, depth=9, inside=""):
    """Deep-fried, from pale (0) to deep gold (1). A second outline in the path data makes a hole."""
    colour = crust_colour(cooked)
    skin = (path(shape, dome(colour), fill_rule="evenodd")
            + path(shape, tone(colour, -.3), fill_rule="evenodd", filter=mottle(frequency * .45, .3), opacity=.55 * cooked) + inside)
    skin = group(skin, filter=relief(frequency, 1.2 + 1.8 * cooked, .6, tone(colour, -.12)))
    return group(skin, filter=puff(depth, tone(colour, -.42), .7, .42)) + stroke(shape, tone(colour, -.46), 1.7)


def dusting(colour, radius):
    """A thin sprinkle that lets everything under it show."""
    return (disc(radius, glow(colour, .3)) + disc(radius, radial((.4, colour), (1, colour, 0)), filter=mottle(.55, .36, 12))
            + scatter(speck(colour=colour, size=.7), round(radius * 1.2), radius, evenness=1))


def powder(colour, radius):
    """A soft peaked mound."""
    edge = blob(radius * .86, .07, 11)
    slopes = clipped(edge, group(path(moved([(0, 0), (2, -.5), (2, 2), (-.7, 2)], -radius * .08, -radius * .1, scale=radius), tone(colour, -.3), opacity=.42),
                                 filter=blur(radius * .09)),
                     disc(radius * .42, glow(tone(colour, .5), .8), -radius * .2, -radius * .24))
    mound = group(path(edge, dome(colour)) + slopes, filter=relief(.5, .9, 0, tone(colour, -.2)))
    return dusting(colour, radius * 1.1) + group(group(mound, filter=roughen(2 + radius * .05, .3)), filter=shadow(1 + radius * .025, .3))


def drizzle(colour, radius, width=8, turns=2.2):
    """A poured spiral of cream or sauce."""
    line = [(x * (1 + .06 * (i % 24 - 12) ** 2 / 144), y) for i, (x, y) in enumerate(coil(radius * .1, radius, rng.uniform(0, 360), 360 * turns, 144))]
    return group(group(path(ribbon(line, width), colour, filter=puff(width * .22, tone(colour, -.3))), filter=roughen(width * .7, .035)), filter=shadow(1.2, .25))
