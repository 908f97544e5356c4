"""The pictures of single particles. The white and grey ones take their colours from the particle files."""
from kit import *

EDGE = "#a8a8a8"  # tinted, this becomes the darker outline that everything else has
HEART = "M0 24C-40 -2 -24 -34 0 -14C24 -34 40 -2 0 24Z"
PETAL = "M0 28C-22 8 -20 -22 -7 -27L0 -21L7 -27C20 -22 22 8 0 28Z"


def tintable(shape):
    return path(shape, radial((0, WHITE), (.55, "#f6f6f6"), (1, "#dcdcdc"), at=(.4, .34), r=.7), stroke=EDGE, stroke_width=3.4)


def gold_star():
    shape = star(33, .52, soft=.2)
    return group(stroke(shape, WHITE, 7), solid(shape, "#ffd21f", 2.2, .9), y=2)


def bubble():
    skin = radial((0, "#fff3b0", .25), (.7, "#ffe68a", .5), (1, "#fffbe0", .95))
    return (disc(28, skin, stroke="#c97a10", stroke_width=3.5, stroke_opacity=.75) + glint(-10, -12, 9, 5.5, opacity=1)
            + stroke(arc(19, 15, 75), WHITE, 3.5, .7))


def morsel():
    """Grey, so that a bite of rasgulla scatters white crumbs and a fried piece golden ones."""
    shape = blob(23, .3, 6)
    return tintable(shape) + shine(shape, .6)


def speck_of(draw):
    return picture(64, 64, draw)


RECIPES = {
    "fx_star.png": picture(72, 72, gold_star),
    "fx_plain_star.png": speck_of(lambda: group(tintable(star(32, .52, soft=.2)), y=2)),
    "fx_sparkle.png": speck_of(lambda: disc(22, glow("#fff3b8", .8)) + path(star(34, .2, 4), WHITE)),
    "fx_heart.png": speck_of(lambda: solid(HEART, "#ff5c8a", 3, .9)),
    "fx_petal.png": speck_of(lambda: tintable(PETAL) + stroke("M0 20V-8", EDGE, 2.4, .6)),
    "fx_marigold.png": speck_of(lambda: around(14, disc(8, WHITE, y=-23), 13) + marigold(27, colour="#ffa31a")),
    "fx_confetti.png": speck_of(lambda: tintable(slab(28, 56, 7))),
    "fx_crumb.png": speck_of(morsel),
    "fx_bubble.png": speck_of(bubble),
    "fx_grain.png": picture(16, 16, lambda: group(tintable(blob(25, .16, 7)), scale=.25)),
    "fx_dot.png": picture(16, 16, lambda: disc(7.4, WHITE)),
    "fx_puff.png": picture(64, 64, lambda: disc(32, glow(WHITE)), true_colour=True),
    "fx_ripple.png": speck_of(lambda: ring(29, WHITE, 3)),
    "fx_halo.png": picture(160, 160, lambda: disc(80, radial((.66, WHITE, 0), (.92, WHITE, .8), (1, WHITE, 0))), true_colour=True),
}
