"""The program's icon."""
from kit import *

from .menus.mascot import tiffin
from .menus.ornament import PLUM, sunburst


def _icon():
    tile = slab(122, 122, 34)
    return (path(tile, radial((0, "#f2569a"), (1, PLUM), r=.7)) + clipped(tile, sunburst(90, 12, "#ffd0a0", .5)) + stroke(tile, YELLOW, 4)
            + group(tiffin(), x=-1, y=9, turn=-6, scale=(.64, .58), filter=shadow(3)))


RECIPES = {"tiffin-time.png": picture(128, 128, _icon)}
