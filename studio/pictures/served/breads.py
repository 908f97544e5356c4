"""What is fried, steamed and baked. Each function gives a form and its skin."""
import numpy as np
from clay import *
from kit import rng


def _flecks(p, size, seed, rarity=1):
    return fade(noise(p, size, seed), rarity, rarity + .12)


def bhatura():
    seed = rng.uniform(0, 9)

    def blisters(p):
        return fade(noise(p, 27, seed), .1, 1.15)

    def paint(p):
        browned = fade(noise(p, 95, seed) + np.abs(p[2]) / 60, .1, 1.7)
        return coat("#fbd677", ("#f4ab38", browned), ("#d9791e", blisters(p) * (.25 + browned * .6)),
                    ("#b85a16", _flecks(p, 8, seed, .85) * browned * .3), ("#fde6a6", fade(np.abs(p[2]), 16, 2) * .6))
    balloon = egg(142, 122, 72).joined(egg(160, 138, 13), 16).lumpy(120, 6).swollen(lambda p: blisters(p) * 2, 2)
    return balloon, Skin(paint, .62, ((11, .06), (4, .04)))


def idli():
    def paint(p):
        return coat("#fffdf6", ("#eedfbe", fade(noise(p, 4.5), -.55, -1.1) * .75), ("#faf0d8", fade(np.abs(p[2]), 12, 0) * .6))
    return egg(84, 84, 37).joined(hoop(72, 14), 9).lumpy(40, .9), Skin(paint, .08, ((4.5, .1), (11, .04)), line=.7)


def medu_vada():
    seed = rng.uniform(0, 9)

    def paint(p):
        browned = fade(np.abs(p[2]) / 34 + noise(p, 34, seed) * .45, .1, 1.2)
        return coat("#f9c95c", ("#e08c28", browned), ("#b45a18", fade(noise(p, 7), .1, 1) * (.2 + browned * .5)),
                    ("#4c7f1e", _flecks(p, 14, seed + 1, 1.08)), ("#3e2414", _flecks(p, 8, seed + 2, 1.25)))
    return hoop(56, 35).lumpy(62, 3).lumpy(15, .8), Skin(paint, .62, ((7, .15), (3, .08)))


def batata_vada():
    def paint(p):
        return coat("#fcc63a", ("#e68f20", fade(noise(p, 40), -.5, .9) * .8), ("#bd6016", fade(noise(p, 8), .4, 1.1) * .55))
    return egg(100, 94, 54).lumpy(55, 3.5).lumpy(15, 1), Skin(paint, .6, ((8, .12), (3.5, .06)))


def rasgulla():
    def paint(p):
        return coat("#fffcf2", ("#f3e2b8", fade(noise(p, 5.5), -.4, -1.1) * .6), ("#fdeebc", fade(p[2], 5, -50) * .7))
    return egg(60, 60, 56).lumpy(50, 1.1), Skin(paint, .95, ((5.5, .06), (13, .03)), line=.7)


def pav(size=1, between=(-99, 99), toasted=.8):
    """A soft square roll, or the slice of it `between` two heights."""
    loaf = brick(80, 72, 36, 30).shifted(0, 0, -8).joined(egg(80, 72, 48).shifted(0, 0, 14), 14).lumpy(70, 1.6)
    low, high = between

    def cut(p):
        return np.maximum(low - p[2], p[2] - high)

    def crust(p):
        return fade(p[2] + noise(p, 30) * 5, 2, 30) * fade(cut(p), -.5, -3)

    def paint(p):
        p = p / size
        crumb = coat("#fff3d2", ("#ecca8a", fade(noise(p, 5), -.2, -1) * .7), ("#eeb055", fade(p[2], -28, -46)),
                     ("#e9a23c", fade(cut(p), -5, 0) * fade(noise(p, 16), -.8, .6) * toasted))
        return coat(crumb, ("#f3b04a", crust(p) * 1.4), ("#cf6e1e", crust(p) * fade(p[2] + noise(p, 44) * 7, 20, 62)))
    form = Form(lambda p: trim(loaf.distance(p / size), cut(p / size), 7) * size, tuple(side * size for side in loaf.reach))
    return form, Skin(paint, lambda p: .05 + .75 * crust(p / size), ((5, .035), (18, .03)))
