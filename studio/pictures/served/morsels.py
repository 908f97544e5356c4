"""Sauces, and the pieces that go in and beside them. Each morsel is a function that gives a form and its skin."""
import numpy as np
from clay import *
from kit import GARLIC_CHUTNEY, OIL, mix, polar, rng, tone


def sauce(colour, oily=1, coarse=1, flecks=None):
    def paint(p):
        return coat(colour, (tone(colour, -.24), fade(noise(p, 30), .1, -1) * .6 * oily), (tone(colour, .22), fade(noise(p, 9), .2, 1) * .6),
                    (mix(colour, OIL, .7), fade(noise(p, 26, 3), .5, .7) * .7 * oily),
                    (flecks or tone(colour, -.5), fade(noise(p, 5, 5), .95, 1.1) * .8))
    return Skin(paint, .5 + .5 * oily, ((9, .1 * coarse), (4, .05 * coarse)), line=.5)


def syrup(floating):
    """Golden, with ripples round the places where things float in it."""
    def paint(p):
        gap = np.min([length(p[0] - x, p[1] - y) for x, y, _ in floating], 0) + noise(p, 40) * 3
        return coat("#f9c043", ("#fedc78", fade(gap, 84, 64)), ("#fff4c8", fade(np.sin(gap * .42), .6, 1) * fade(gap, 96, 64) * .6))
    return Skin(paint, 1, ((40, .16),), line=.3)


def _sauced(colour, gravy, amount, gloss=.9):
    """A piece's own colour, with gravy clinging to it in patches and from below."""
    seed, colour = rng.uniform(0, 9), tone(colour, rng.uniform(-.05, .08))

    def paint(p):
        clinging = fade(noise(p, 26, seed) - p[2] / 44 + amount * 2 - 1, -.6, .8)
        return coat(colour, (gravy, clinging * .85), (tone(gravy, -.45), fade(noise(p, 4, seed), .95, 1.1) * amount * 1.4))
    return Skin(paint, gloss, ((9, .05),), line=.75)


def chick_pea():
    return egg(14, 13, 12.5).joined(egg(5, 4, 4).shifted(12, 0, 3), 5).lumpy(16, .7), _sauced("#f2ac48", "#bc5414", .52)


def paneer():
    return brick(25, 24, 21, 7.5).lumpy(30, 1.1), _sauced("#fff0c4", "#f58a1e", .62, .85)


def green_pepper():
    return brick(27, 18, 5, 4).arched(9), _sauced("#48a824", "#8a7c14", .2)


def red_pepper():
    return brick(23, 15, 5, 4).arched(8), _sauced("#f03a22", "#d2480f", .2)


def onion_petal():
    return brick(24, 16, 3, 2.5).arched(12), _sauced("#eab0b0", "#e58a38", .55)


def carrot():
    return brick(13, 12, 10, 4), _sauced("#ff8420", "#e2851e", .3)


def french_bean():
    """A short length, cut square at both ends."""
    return rod(14, 4.2, 4.8, 4.8, 4.2).lumpy(9, .3), _sauced("#5cab2c", "#d2700f", .25)


def drumstick():
    ribbed = rod(26, 10, 10).swollen(lambda p: np.cos(np.arctan2(p[1], p[2]) * 9) * .7, 1)
    return (Form(lambda p: trim(ribbed.distance(p), np.abs(p[0]) - 27, 2), ribbed.reach),
            Skin(lambda p: coat("#7da334", ("#e9eeb0", fade(np.abs(p[0]), 25, 26.5))), .7))


def pea():
    return egg(8, 8, 7.5), _sauced("#7fc433", "#d9601c", .15)


def chopped_onion():
    return brick(9, 7, 5, 2).lumpy(14, .6), Skin(lambda p: coat("#fff4fa", ("#c04a98", fade(p[1], 1.5, 5))), .7, line=.55)


def ginger_strip():
    return brick(27, 2.8, 2.8, 1.4).arched(4), Skin("#fbe08a", .5, line=.6)


def butter():
    return brick(30, 24, 13, 6).joined(egg(52, 44, 6).shifted(0, 0, -9).lumpy(30, 1.5), 9), Skin("#ffe470", .95, line=.55)


def dollop(radius, colour, height=.3):
    """A spoonful of chutney."""
    return egg(radius, radius * .94, radius * height).lumpy(radius * .3, radius * .04), sauce(colour, .5)


def spread(radius, colour):
    """Wet chutney on a slice of bread, running over its near edge."""
    form = egg(radius, radius * .96, 9).lumpy(36, 2)
    for degrees, drop in ((-128, 12), (-96, 20), (-58, 10)):
        form = form.joined(egg(10, 8, drop).shifted(*polar(radius - 3, degrees), -drop * .7), 14)
    return form, sauce(colour, .2, .6)._replace(gloss=1)


def dry_chutney(radius, height=.55):
    def paint(p):
        return coat(GARLIC_CHUTNEY, ("#f58a34", fade(noise(p, 4), .1, .9)), ("#9c2410", fade(noise(p, 4), -.2, -1)))
    return egg(radius, radius * .9, radius * height).lumpy(22, 2.5).lumpy(6, 1), Skin(paint, .1, ((4, .3),), line=.6)


def rose_petal():
    return egg(24, 19, 3).arched(-8), Skin(lambda p: coat("#ec2c5c", ("#ff9ab4", fade(p[1], 0, -20))), .3, line=.7)


def onion_ring(radius):
    def paint(p):
        out = length(p[0], p[1]) - radius
        return coat("#fdf0f8", ("#d98ac0", fade(np.abs(out + 1), 1.2, .3) * .7), ("#b23a8c", fade(out, 1.8, 4)))
    return hoop(radius, 5.5, 2.5), Skin(paint, .8, line=.7)


def lemon_half():
    """Its cut face is upwards."""
    def paint(p):
        out, face = length(p[0], p[1]), fade(p[2], -2.2, -1.2)
        pith = fade(np.abs(np.sin(np.arctan2(p[1], p[0]) * 4.5)) * out, 6.5, 3.5) + fade(out, 31, 33)
        pulp = coat("#ffe04a", ("#fff3a0", fade(noise(p, 4), 0, 1) * .7), ("#fffbe2", pith))
        return coat("#fdd01e", (pulp, face * fade(out, 38.5, 37)))
    whole = egg(42, 42, 40)
    return Form(lambda p: trim(whole.distance(p), p[2], 2), whole.reach), Skin(paint, .6, ((3.5, .06),))


def chilli(colour="#46ad2a", size=1, blistered=0):
    """It curls in its own upright plane: roll it by 90 degrees to lay it down."""
    def paint(p):
        return coat(colour, ("#c9c866", fade(noise(p, 13), .3, .8) * blistered), ("#5a4418", fade(noise(p, 13), .8, 1.1) * blistered),
                    ("#4f8424", fade(p[0], -44 * size, -46 * size)))
    radii = (3, 2.4, 2.6, 10, 11, 11, 10.5, 10, 9, 7.5, 5, 2)
    return rod(76 * size, *(radius * size for radius in radii)).arched(22 * size).lumpy(18, .5), Skin(paint, 1)
