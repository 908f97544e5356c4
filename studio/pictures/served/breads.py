"""What is fried, steamed and baked. Each function gives a form and its skin."""
import numpy as np
from clay import *
from kit import WHITE, rng

from .morsels import sauce


def _flecks(p, size, seed, rarity=1):
    return fade(noise(p, size, seed), rarity, rarity + .12)


def bhatura(size=1, puffed=1):
    """The kitchen's fried bhatura is this one, seen from above."""
    seed = rng.uniform(0, 9)

    def blisters(p):
        return fade(noise(p / size, 27, seed), .1, 1.15)

    def paint(p):
        blistered, p = blisters(p), p / size
        browned = fade(noise(p, 95, seed) + np.abs(p[2]) / 60, .1, 1.7)
        return coat("#fcd062", ("#f3a02c", browned), ("#cf6c18", blistered * (.3 + browned * .6)),
                    ("#b85a16", _flecks(p, 8, seed, .85) * browned * .3), ("#fde6a6", fade(np.abs(p[2]), 16, 2) * .6))
    balloon = egg(134 * size, 122 * size, 80 * size * puffed).joined(hoop(130 * size, 8 * size), 18 * size).lumpy(130 * size, 4.5 * size)
    return balloon.swollen(lambda p: blisters(p) * 2.6 * size, 2.6 * size), Skin(paint, .75, ((11 * size, .07), (4 * size, .05)))


def idli(splash=None):
    """`splash` is the colour of a spoonful that has been poured over it."""
    def wet(p):
        return fade(length(p[0] - 4, (p[1] + 14) * .8) + noise(p, 34) * 12, 44, 40) * bool(splash)

    def paint(p):
        plain = coat("#fffdf6", ("#e9d6ae", fade(noise(p, 5), -.5, -1.1) * .8), ("#faf0d8", fade(np.abs(p[2]), 12, 0) * .6))
        return coat(plain, (sauce(splash).paint(p), wet(p))) if splash else plain
    cake = egg(78, 78, 36).shifted(0, 0, 5).joined(hoop(68, 14, 5), 6).lumpy(30, .8).swollen(lambda p: wet(p) * 1.5, 1.5)
    return cake, Skin(paint, lambda p: .08 + .9 * wet(p), ((5, .15), (11, .06)), line=.8)


def medu_vada():
    seed = rng.uniform(0, 9)

    def paint(p):
        browned = fade(np.abs(p[2]) / 34 + noise(p, 34, seed) * .45, .1, 1.2)
        return coat("#fbc850", ("#e2841c", browned), ("#aa4e12", fade(noise(p, 7), .1, 1) * (.2 + browned * .5)),
                    ("#4c7f1e", _flecks(p, 14, seed + 1, 1.08)), ("#3e2414", _flecks(p, 8, seed + 2, 1.25)))
    return hoop(56, 35).lumpy(62, 3).lumpy(15, .8), Skin(paint, .8, ((7, .17), (3, .1)))


def batata_vada(size=1):
    def paint(p):
        p = p / size
        return coat("#fcc63a", ("#e68f20", fade(noise(p, 40), -.5, .9) * .8), ("#bd6016", fade(noise(p, 8), .4, 1.1) * .55))
    form = egg(104 * size, 98 * size, 60 * size).lumpy(55 * size, 3.5 * size).lumpy(15 * size, size)
    return form, Skin(paint, .6, ((8 * size, .12), (3.5 * size, .06)))


def rasgulla():
    def paint(p):
        return coat("#fff7e4", ("#edd6a2", fade(noise(p, 5.5), -.4, -1.1) * .6), ("#fde49c", fade(p[2] + noise(p, 30) * 12, 20, -45) * .7),
                    (WHITE, fade(length(*p - column(-22, -34, 40)), 44, 8)))
    return egg(60, 60, 56).lumpy(50, 1.1), Skin(paint, 1.4, ((5.5, .08), (13, .04)), line=.85)


CUT = -6  # the height at which a pav is sliced
TOP, BOTTOM = (CUT, 99), (-99, CUT)


def pav(size=1, between=(-99, 99), toasted=.8):
    """A soft square roll, or the slice of it `between` two heights."""
    loaf = brick(78, 72, 36, 34).shifted(0, 0, -8).joined(egg(82, 76, 48).shifted(0, 0, 14), 14).lumpy(70, 1.6)
    low, high = between

    def cut(p):
        return np.maximum(low - p[2], p[2] - high)

    def crust(p):
        return fade(p[2] + noise(p, 30) * 5, 2, 30) * fade(cut(p), -.5, -3)

    def paint(p):
        p = p / size
        crumb = coat("#fff3d2", ("#ecca8a", fade(noise(p, 5), -.2, -1) * .7), ("#eeb055", fade(p[2], -28, -46)),
                     ("#e9a23c", fade(cut(p), -5, 0) * fade(noise(p, 16), -.8, .6) * toasted))
        return coat(crumb, ("#f3b04a", crust(p) * 1.4), ("#d06a18", crust(p) * fade(p[2] + noise(p, 44) * 7, 20, 62)))
    form = Form(lambda p: trim(loaf.distance(p / size), cut(p / size), 10) * size, tuple(side * size for side in loaf.reach))
    return form, Skin(paint, lambda p: .05 + .75 * crust(p / size), ((5, .035), (18, .03)))


def pan_toasted_pav(size, between):
    """A half toasted in the pan: butter gilds it, most of all by the cut, and chilli powder freckles it."""
    form, skin = pav(size, between, toasted=0)

    def paint(p):
        near_cut = fade(np.abs(p[2] / size - CUT), 9, 1)
        seared = fade(noise(p, 30) + noise(p, 7) * .5, -.5, 1)
        return coat(skin.paint(p), ("#fbc850", near_cut * .8), ("#d2741c", seared * (near_cut * .8 + .1)),
                    ("#b8501a", fade(p[2] / size, 14, 56) * .45), ("#d22c12", fade(noise(p, 5, 3), .85, 1)))
    return form, skin._replace(paint=paint, gloss=.6)
