"""What is ground: in the bowl, in the jar, whirling, and as a paste."""
from kit import *

from .mixer import JAR_ORIGIN, TILT, drum, glass, jar_part, radius_at

FRIED = [onion(cooked=.7, size=1.25), tomato(cooked=.5, size=1.25), ginger(cooked=.6, size=1.2), tomato(cooked=.7, size=1.1)]
DAL = [urad_dal(size=1.35)]
ROASTED = [peanut(cooked=.6, size=1.2), coconut(cooked=.5, size=1.2), garlic(cooked=.6), peanut(cooked=.8, size=1.2), dry_chilli(cooked=.3, size=.7)]

BOWL = TEAL
BOWL_RIM, BOWL_MOUTH, BOWL_DEPTH, BOWL_TILT = 104, 128, 96, .24
WHIRL_PERIOD = 420
FULL = -142  # the level of a paste, which hides all that went into it


def bowl_part(draw):
    return picture(230, 190, draw, (115, BOWL_MOUTH))


def bowl():
    petals = "".join(group(path("M0 -11Q8 0 0 11Q-8 0 0 -11Z", CREAM), disc(2.6, YELLOW, y=18), x=x, y=26 + y * .26, scale=(.35 + y / 130, 1))
                     for x, y in (polar(90, degrees) for degrees in range(18, 170, 16)))
    return bowl_front(BOWL_RIM, BOWL_DEPTH, BOWL, tilt=BOWL_TILT, inside=CREAM, pattern=petals)


def bowl_lip():
    """The near wall once more, to go over the contents."""
    return clipped(f"M-97 0A97 21 0 0 0 97 0H{BOWL_RIM + 2}Q104 60 50 84H-50Q-104 60 {-BOWL_RIM - 2} 0Z", bowl())


def bowlful(pieces):
    return bowl_part(lambda: group(heap(pieces, 94, .3, 30), y=2))


def _in_jar(*parts):
    roundness = path(glass(), linear((0, SHADOW, .1), (.25, SHADOW, 0), (.65, SHADOW, 0), (1, SHADOW, .22), to=(1, 0)))
    drawing = group(*parts)
    return clipped(glass(), drawing, group(roundness, mask=define("mask", drawing, style="mask-type:alpha")))


def _filled_to(level):
    return drum(level, radius_at(level), 0, radius_at(0))


def piled(pieces, level):
    step = pieces[0].radius * pieces[0].size * 1.35
    rows = [level * i / round(-level / step) for i in range(-1, round(-level / step) + 1)]
    points = [(x * step * 1.15 + rng.uniform(-.4, .4) * step, y + rng.uniform(-.4, .4) * step + 6)
              for y in rows for x in range(-round(90 / step), round(90 / step) + 1)]
    rng.shuffle(points)
    return _in_jar(path(_filled_to(level), tone(pieces[0].colour, -.3)), group(heap(pieces, radius_at(level) + 4, .22, 14), y=level),
                   place(pieces, points))


def drift(colour, level, radius, height, x=0):
    """Powder that has fallen on what lies at `level`."""
    mound = moved("M-100 0C-60 -20 -30 -100 0 -100C30 -100 60 -20 100 0C70 46 -70 46 -100 0Z", x, level, scale=(radius / 100, height / 100))
    grains = group(solid(mound, colour, 1.2, 0), filter=relief(.5, 1, 0, tone(colour, -.25)))
    return _in_jar(group(group(grains, filter=roughen(4, .3)), filter=shadow(1.5, .3)))


def _surface(level, drawing):
    return group(drawing, y=level, scale=(radius_at(level) / 100, TILT))


def soaking(level):
    return _in_jar(path(_filled_to(level), WATER, opacity=.42), _surface(level, liquid(WATER, 100, .25)),
                   group(bubbles(14, 62, "#dff5ff"), y=level / 2))


def ground(colour, coarse, *flecks, peaked=True):
    body = path(_filled_to(FULL), linear((0, tone(colour, .15)), (1, tone(colour, -.06))),
                filter=relief(.05 + .3 * coarse, 1.6, .3, tone(colour, -.2)))
    folds = "".join(path(ribbon(f"M-84 {y}Q0 {y + 30} 84 {y - 10}", 7), tone(colour, light), opacity=.5)
                    for y, light in ((-112, -.14), (-104, .5), (-70, -.14), (-62, .5), (-30, -.14), (-22, .5)))
    specks = group(strew([speck(colour=fleck) for fleck in flecks], 190, -FULL, round(40 + 420 * coarse)), y=FULL / 2 + 12)
    peak = group(paste(colour, 56), y=FULL - 3, scale=(1, .36)) if peaked else ""
    return _in_jar(body, folds, specks, _surface(FULL, batter(colour, 100, coarse)), peak)


# Husked dal grinds to cream-coloured grit: a darker or lighter grain of the batter itself.
VADA_GRIT = tuple(tone(URAD_BATTER, light) for light in (-.2, .5, -.1, -.3))


def idli_batter():
    """Smooth, pale and pourable, with air beaten into it."""
    air = group(bubbles(22, 74, WHITE, 4.5), y=FULL / 2 + 6, scale=(1.25, .95))
    froth = _surface(FULL, bubbles(12, 86, WHITE, 6))
    return ground(RICE_BATTER, .02, "#efe4c8", peaked=False) + _in_jar(_surface(FULL, swirls(RICE_BATTER, 92, 4, .9)), air, froth)


def vada_batter():
    """Thick and coarse: dal ground with hardly any water, gritty, and stiff enough to stand in peaks."""
    colour = URAD_BATTER
    body = path(_filled_to(FULL), linear((0, tone(colour, .18)), (1, tone(colour, -.02))),
                filter=relief(.2, 1.5, 0, tone(colour, -.26)))
    folds = "".join(path(ribbon(f"M-84 {y}Q-20 {y + 22} 84 {y - 14}", 9), tone(colour, -.2), opacity=.4)
                    for y in (-118, -84, -48, -16))
    grit = group(strew([speck(colour=fleck) for fleck in VADA_GRIT], 190, -FULL, 700), y=FULL / 2 + 12)
    top = _surface(FULL, group(batter(colour, 100, 1), filter=relief(.3, 2.4, 0, tone(colour, -.3))))
    peaks = (group(mash(colour, 62, .9), x=-16, y=FULL - 6, scale=(1.3, .5)) + group(mash(tone(colour, .05), 38, .9), x=44, y=FULL, scale=(1.2, .5))
             + _surface(FULL - 3, strew([speck(colour=fleck) for fleck in VADA_GRIT], 150, 40, 120)))
    return _in_jar(body, folds, grit, top, peaks)


def whirl(pieces, colour, count):
    """A band of flying pieces that repeats along its length, as the screen slides it past the jar's window."""
    def wave(x):
        return FULL - 12 + polar(13, x * 720 / WHIRL_PERIOD)[0] + polar(5, x * 1800 / WHIRL_PERIOD)[1]

    def streak(shade):
        x, y, reach = rng.uniform(0, WHIRL_PERIOD), rng.uniform(FULL - 10, 8), rng.uniform(50, 95)
        return path(ribbon(f"M{x - reach:.0f} {y + 9:.0f}Q{x:.0f} {y + 12:.0f} {x + reach:.0f} {y - 14:.0f}", rng.uniform(4, 11)), shade, opacity=.75)

    def draw():
        span = range(-WHIRL_PERIOD, WHIRL_PERIOD + 1, 5)
        crest = [(x, wave(x)) for x in span]
        drops = "".join(solid(moved(blob(rng.uniform(2.5, 6), .2, 6), x, wave(x) - rng.uniform(8, 30)), colour, .8) for x in range(0, WHIRL_PERIOD, 20))
        stretch = ("".join(streak(tone(colour, light)) for light in (-.2, .3) * 12) + drops
                   + group(strew(pieces, WHIRL_PERIOD, -FULL + 14, count), x=WHIRL_PERIOD / 2, y=FULL / 2)
                   + "".join(streak(tone(colour, .65)) for _ in range(9)))
        return (path(crest + [(WHIRL_PERIOD, 20), (-WHIRL_PERIOD, 20)], colour, fill_opacity=.86, stroke=tone(colour, -.3), stroke_width=2)
                + "".join(group(stretch, x=WHIRL_PERIOD * i) for i in range(-2, 2)))
    return picture(2 * WHIRL_PERIOD, 340, draw, (WHIRL_PERIOD, JAR_ORIGIN[1]))


def falling(piece):
    """The picture of a particle."""
    return picture(32, 32, lambda: piece(size=min(1.1, 10.5 / piece.radius) * (.66 if piece.radius > 12 else 1)).draw(turn=25))


def _chopped(pieces):
    return [piece(size=piece.size * .7) for piece in pieces]


RECIPES = {
    "bowl_front1.png": bowl_part(bowl),
    "bowl_front2.png": bowl_part(bowl_lip),

    "kp3_bowl_fry.png": bowlful(FRIED),
    "kp3_mixer_fry.png": jar_part(lambda: piled(FRIED, -104)),
    "kp3_mixer_fry1.png": whirl(_chopped(FRIED), "#ec7a30", 110),
    "kp3_mixer_fry2.png": jar_part(lambda: ground(ONION_TOMATO_PASTE, .15, "#b8340e", "#ffb45a")),
    "p_fry_ginger.png": falling(ginger(cooked=.6)),
    "p_fry_onion.png": falling(onion(cooked=.7)),
    "p_try_tomato.png": falling(tomato(cooked=.5)),

    "is1_bowl_soak_dal.png": bowlful(DAL),
    "is1_jug_soak_dal.png": jar_part(lambda: piled(DAL, -70)),
    "is1_jug_samolina.png": jar_part(lambda: drift("#f5d68a", -76, 88, 50)),
    "is1_jug_salt.png": jar_part(lambda: drift(SALT, -114, 36, 22, 3)),
    "is1_jug_ani.png": whirl(DAL, "#f8f0dc", 150),
    "is1_jug_better.png": jar_part(idli_batter),

    "mv1_jug_soak_dal.png": jar_part(lambda: piled(DAL, -88)),
    "mv1_jug_water.png": jar_part(lambda: soaking(-126)),
    "mv1_jug_ani.png": whirl(DAL + [speck(colour=fleck, size=1.6) for fleck in VADA_GRIT], URAD_BATTER, 240),
    "mv1_jug_gravy.png": jar_part(vada_batter),

    "vp2_roasted_seasoning.png": bowlful(ROASTED),
    "vp2_mixer_rosted_seasoning.png": jar_part(lambda: piled(ROASTED, -104)),
    "vp2_roasted_ani.png": whirl(_chopped(ROASTED), "#dd7a3a", 130),
    "vp2_mixer_roasted_masala.png": jar_part(lambda: ground(GARLIC_CHUTNEY, 1, "#9c2410", "#f8b868", "#f58a34")),
    "p_roasted_chilli.png": falling(dry_chilli(cooked=.3)),
    "p_roasted_coconut.png": falling(coconut(cooked=.5)),
    "p_roasted_garlic.png": falling(garlic(cooked=.6)),
    "p_roasted_peanut.png": falling(peanut(cooked=.6)),
}
