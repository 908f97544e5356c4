"""The banner strip with its three house banners, and the posters."""
from kit import *

from . import icons
from .mascot import tiffin
from .ornament import PLUM, ROSE, flower, paisley, sunburst, toran
from .terrace import slim
from .title import logo
from .treats import TREATS


def _strip():
    """Often shown empty, and over the foot of the stove, so it is only a faint runner."""
    prints = "".join(slim(flower(13, CREAM, CREAM) if i % 2 else paisley(CREAM, "#b9662c"), x, 50, 1 if i % 2 else .6)
                     for i, x in enumerate(range(-512, 513, 64)))
    return (box(-512, 0, 1024, 88, 0, linear((0, "#8a3c14", 0), (.35, "#8a3c14", .14), (1, "#8a3c14", .34))) + group(prints, opacity=.2, y=10))


def _puzzle():
    piece = "M-22 -22H-6C-16 -42 16 -42 6 -22H22V-6C42 -16 42 16 22 6V22H6C16 2 -16 2 -6 22H-22Z"
    return "".join(group(solid(piece, colour, 2, .5), face(28, "smile", y=-7), x=x, y=5, turn=turn, scale=.92)
                   for colour, x, turn in ((YELLOW, -58, -12), (PINK, 0, 6), ("#8adb3c", 58, -6)))


def _crayons():
    def crayon(colour):
        return (solid("M-8 -16L0 -34L8 -16Z", colour, 1.6, 0) + solid(moved(slab(22, 48, 4), y=8), colour, 1.6)
                + stroke("M-10 -8H10M-10 24H10", WHITE, 2.5, .8))
    return "".join(group(crayon(colour), x=31 * (i - 2), y=abs(i - 2) * 1.5 - 1, turn=7 * (i - 2))
                   for i, colour in enumerate((RED, YELLOW, GREEN, BLUE, PINK)))


def _xylophone():
    def bar(i, colour):
        length = 64 - 5 * i
        pins = disc(2.2, WHITE, y=length * .3) + disc(2.2, WHITE, y=-length * .3)
        return group(solid(slab(19, length, 6), colour, 1.6), pins, x=22 * i - 70)
    frame = tube("M-84 -20L54 -11M-84 20L54 11", WOOD, 5, 1.2)
    bars = "".join(bar(*key) for key in enumerate((RED, SAFFRON, YELLOW, GREEN, BLUE, PURPLE)))
    return frame + bars + group(icons.music(ROSE), x=80, turn=10, scale=.7)


def _banner(words, colour, toys):
    """Its right end is left for the "Get it" button."""
    card = slab(720, 80, 24)
    return picture(728, 88, lambda: (
        path(card, linear((0, tone(colour, .2)), (1, tone(colour, -.14)))) + clipped(card, group(sunburst(420, 22, WHITE, .35), x=-250))
        + stroke(card, tone(colour, -.5), 6) + stroke(card, CREAM, 3) + group(toys(), x=-254)
        + lettering(words, 46, WHITE, tone(colour, -.55), 300, 4) + sparkle(11, 332, -16) + sparkle(7, 342, 14)))


def _poster(width, height):
    def draw():
        sheet, gap = slab(width - 24, height - 24, 36), (width - 130) / len(TREATS)
        treats = "".join(group(treat(), x=gap * (i - 3), y=height / 2 - 96, scale=gap / 70) for i, treat in enumerate(TREATS))
        scene = (group(sunburst(640, 18, WHITE, .6), y=60) + group(toran(width, 4), x=-width / 2, y=24 - height / 2)
                 + group(logo(), y=-height * .22, scale=.86) + group(tiffin("grin", "cheer", "cheer"), y=height * .14, scale=height / 690) + treats)
        return path(sheet, radial((0, "#ffeeb0"), (1, "#ffab52"), r=.7)) + clipped(sheet, scene) + stroke(sheet, PLUM, 22) + stroke(sheet, BRASS, 6)
    return picture(width, height, draw)


RECIPES = {
    "blck.png": picture(1024, 88, _strip, origin=(512, 88)),
    "banner_ad_1.png": _banner("More puzzles", BLUE, _puzzle),
    "banner_ad_2.png": _banner("More colouring", PURPLE, _crayons),
    "banner_ad_3.png": _banner("More music", ROSE, _xylophone),
    "web_poster1.png": _poster(920, 690),
    "web_posterPortrait.png": _poster(690, 920),
}
