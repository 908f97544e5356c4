"""The game's name: a signboard, and nine pieces that the start screen pops up on it."""
from kit import *

from .mascot import spoon, tiffin
from .ornament import LEAF, PLUM, ROSE, along, candy, leaf, paisley, sunburst

WIDTH, HEIGHT = 720, 280
_LETTER_ANCHOR, _MIDDLE = .3, .5


def _board():
    half = trace("M0 -132C30 -108 96 -130 150 -106C200 -122 262 -104 274 -72C318 -72 334 -36 322 -14Q334 -8 342 4Q334 16 320 22"
                 "C328 56 296 84 258 80C240 114 186 122 148 108C100 130 34 112 0 132", 24)
    outline = half + moved(half, scale=(-1, 1))[-2:0:-1]
    inner = moved(outline, scale=(.95, .89))
    printed = "".join(group(paisley(ROSE, PLUM), x=x + (y % 100) * .6, y=y, turn=x, scale=.6, opacity=.3)
                      for x in range(-330, 331, 60) for y in range(-100, 101, 50))
    lamps = "".join(disc(6.5, glow("#fff3b0"), x, y) + disc(2.7, WHITE, x, y) for x, y in along(path_data(moved(outline, scale=(.975, .945))), 19))
    posy = ("".join(leaf(62, tone(LEAF, light), turn=turn) for turn, light in ((-100, 0), (-55, .15), (-15, 0), (70, .15)))
            + marigold(16, 22, -16, YELLOW) + marigold(15, -24, 12, YELLOW) + marigold(22))
    return (group(path(outline, linear((0, "#ffe07a"), (.5, "#f5b02a"), (1, "#dd8418")), stroke="#8a4210", stroke_width=3), filter=shadow(2.6))
            + path(inner, radial((0, "#d8337c"), (.6, "#a82068"), (1, "#771658"), r=.6))
            + clipped(inner, printed, sunburst(340, 20, "#ff9ac0", .3), group(stroke(inner, "#4d0c3c", 12, .35), y=3))
            + stroke(inner, "#8a4210", 2.2) + lamps + mirrored(group(posy, x=284, y=56)))


def _letter(character, colour, turn):
    return lambda: candy(character, 162, colour, turn=turn)


# Each piece: its drawing, where that belongs on the board, where the game pins its picture, its canvas and its anchor.
_PIECES = {
    "title1.png": (_letter("T", YELLOW, -9), (152, 172), (127, 171), (210, 280), _LETTER_ANCHOR),
    "title2.png": (_letter("I", "#3fd6cc", -5), (234, 183), (192, 173), (150, 240), _LETTER_ANCHOR),
    "title3.png": (_letter("F", "#ff9a2e", -2), (308, 188), (286, 193), (170, 260), _LETTER_ANCHOR),
    "title4.png": (_letter("F", "#8adb3c", 2), (397, 188), (364, 192), (170, 260), _LETTER_ANCHOR),
    "title5.png": (_letter("I", "#ff8fbd", 5), (470, 184), (424, 177), (150, 240), _LETTER_ANCHOR),
    "title6.png": (_letter("N", "#58bbff", 9), (559, 174), (515, 170), (210, 250), _LETTER_ANCHOR),
    "title7.png": (lambda: candy("Time", 108, "#ffd94f", turn=-2), (322, 74), (213, 90), (520, 170), _MIDDLE),
    "title8.png": (lambda: group(tiffin("laugh", "cheer", "wave"), turn=5, scale=.62, filter=shadow(4)), (520, 52), (554, 92), (220, 200), _MIDDLE),
    "title9.png": (lambda: group(spoon("grin"), turn=16, scale=.74, filter=shadow(4)), (602, 64), (586, 87), (120, 200), _MIDDLE),
}


def _piece(draw, place, pin, canvas, anchor):
    return picture(*canvas, draw, origin=tuple(at - pinned + side * anchor for at, pinned, side in zip(place, pin, canvas)))


def logo():
    """The board with every piece on it, about its middle."""
    return _board() + "".join(group(draw(), x=x - WIDTH / 2, y=HEIGHT / 2 - y) for draw, (x, y), *_ in _PIECES.values())


RECIPES = {
    "title.png": picture(WIDTH, HEIGHT, lambda: group(_board(), y=-3), true_colour=True),
    "title_splash.png": picture(WIDTH, HEIGHT, lambda: group(logo(), y=-6, scale=.96), true_colour=True),
    **{name: _piece(*piece) for name, piece in _PIECES.items()},
}
