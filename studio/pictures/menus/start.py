"""The start screen's scenery and its breakfast, and the loading screen's stage."""
from kit import *

from . import terrace
from .cooks import elephant, girl
from .ornament import ROSE, flower, sunburst
from .terrace import slim

_START_HORIZON, _LOADING_HORIZON = 446, 520


def _start_scene():
    cooks = slim(girl(), 122, 296, 1.02) + slim(elephant(), 820, 370, .9, 3)
    return (terrace.view(_START_HORIZON) + terrace.sunbeams(497, 424) + terrace.kites((84, 122, .7), (884, 120, .7), (880, 226, .55))
            + terrace.greenery(_START_HORIZON) + group(cooks, filter=shadow(4, .25)) + terrace.table(_START_HORIZON)
            + terrace.decorations(20))


def _loading_scene():
    haze = box(0, 0, terrace.WIDTH, _LOADING_HORIZON, 0, linear((.3, CREAM, 0), (1, CREAM, .55)))  # the dancers must stand out
    return (terrace.view(_LOADING_HORIZON) + haze + terrace.kites((170, 190, 1.1), (850, 160, .9), (760, 260, .6))
            + terrace.table(_LOADING_HORIZON, "#7a3fb5") + terrace.decorations(40, 984))


def _platter(radius, tilt, colour, garnish):
    """A metal plate lined with banana leaf."""
    lining = group(banana_leaf(blob(radius * .86, .015, 16)), scale=(1, tilt))
    return plate_front(radius, colour, tilt) + lining + garnish


def _idli_plate():
    garnish = curry_leaf(size=1.3).draw(-8, 36, 70) + curry_leaf(size=1.2).draw(12, 38, -60)
    return group(_platter(170, .36, STEEL, garnish), *(ground_shadow(72, 22, x, 22) for x in (-74, 78)), y=8)


def _vada_plate():
    garnish = (green_chilli(size=1.3).draw(-122, 36, 30) + lemon_wedge(size=1.1).draw(122, 44, -20)
               + coriander_leaf(size=1.3).draw(150, 12, 10) + coriander_leaf(size=1.3).draw(-88, 62, 40))
    return group(_platter(211, .52, BRASS, garnish), *(ground_shadow(70, 24, x, y) for x, y in ((-80, -4), (81, 12), (2, 74))), y=-2)


def _happy_idli():
    return group(idli(68, .76), coriander_leaf(size=.95).draw(14, -47, 30), face(84, "grin", y=6), y=-14)


def _happy_vada():
    """Tipped back, so that its face has room below its hole."""
    edge, hole = blob(68, .03, 12, .84), moved(blob(19, .08, 8, .62), y=-27)
    herbs = scatter([speck(colour="#4c7a22", size=1.7), speck(colour="#4a2c18", size=1.1)], 12, 62, .84, hole=48)
    return crust(path_data(edge) + path_data(hole), .8, .17, 11, herbs) + face(76, "laugh", y=17)


def _happy_bowl(colour, mood, food):
    trim = mirrored(flower(8, WHITE, YELLOW, 58, 30))
    return picture(170, 130, lambda: group(bowl_front(76, 60, colour, food(), .34, inside=CREAM, pattern=trim), face(72, mood, y=49), y=-32))


def _chutney():
    tempering = scatter(mustard_seed, 22, 50, .3) + curry_leaf.draw(-18, -2, 60) + dry_chilli(size=.75).draw(18, -2, 10)
    return group(mash(COCONUT_CHUTNEY, 72, .25), y=2, scale=(1, .36)) + tempering


def _sambar():
    pieces = ((carrot(size=.8), 5), (drumstick(size=.7), 2), (tomato(size=.7), 3))
    return group(curry(SAMBAR, 72, *pieces, squash=.32), coriander_leaf(size=.8).draw(4, -4, 0), y=3)


RECIPES = {
    "splash_bg.png": backdrop(terrace.WIDTH, terrace.HEIGHT, _start_scene, true_colour=True),
    "splash_idli_plate.png": picture(364, 170, _idli_plate),
    "splash_idli.png": picture(146, 160, _happy_idli),
    "splash_meduvada_plate.png": picture(452, 260, _vada_plate),
    "splash_meduvada.png": picture(148, 130, _happy_vada),
    "splash_chutney.png": _happy_bowl(ROSE, "yum", _chutney),
    "splash_sambar.png": _happy_bowl(YELLOW, "wink", _sambar),
    "loading_bg.png": backdrop(terrace.WIDTH, terrace.HEIGHT, _loading_scene, true_colour=True),
    "loading_rays.png": picture(900, 900, lambda: sunburst(450, 14, "#fffbe0", .6), true_colour=True),
}
