"""The signs on the buttons, about 52 units across. Each takes the colour of its button."""
from kit import *


def _sign(*outlines, lines="", weight=7, holes=""):
    """White `outlines` and `lines` of this `weight`, raised from the button; `holes` is path data cut into them."""
    def draw(colour):
        def layer(paint, grow):
            return ("".join(path(outline, paint, stroke=paint, stroke_width=3 + grow) for outline in outlines)
                    + (stroke(lines, paint, weight + grow) if lines else ""))
        dark = tone(colour, -.42)
        return (group(layer(dark, 4), x=.7, y=2) + layer(dark, 4) + layer(WHITE, 0)
                + (path(holes, tone(colour, -.14), fill_rule="evenodd") if holes else ""))
    return draw


def _spots(radius, *centres):
    return [moved(oval(radius), x, y) for x, y in centres]


_NOTES = (moved(oval(7.5, 6), -14, 15, -20), moved(oval(7.5, 6), 11, 10, -20), "M-8 14V-16L17 -21V9H15.5V-13L-6.5 -8.5V14Z")
_ARROW = "M-20 -7H0V-19L22 0L0 19V7H-20Z"

menu = _sign(lines="M-17 -14H17M-17 0H17M-17 14H17")
home = _sign("M0 -23L24 -1H17V19H-17V-1H-24Z", holes="M-6 20.5V7Q-6 3 0 0Q6 3 6 7V20.5Z")
music = _sign(*_NOTES)
forward = _sign(_ARROW)
back = _sign(moved(_ARROW, turn=180))
cross = _sign(lines="M-13 -13L13 13M13 -13L-13 13", weight=10)
play = _sign("M-12 -18L19 0L-12 18Z")
info = _sign(*_spots(4.4, (0, -18)), lines="M-5 -3H0V17M-6 18H6", weight=8.5)
rate = _sign(moved(star(28, .52), y=1.5))
share = _sign(*_spots(6, (-16, 0), (11, -15), (11, 15)), lines="M11 -15L-16 0L11 15", weight=4.5)
camera = _sign(moved(slab(46, 31, 6), y=2), "M-11 -12L-7 -20H7L11 -12Z",
               holes="".join(map(path_data, _spots(12, (0, 2)) + _spots(6.5, (0, 2)) + _spots(2.3, (17, -7)))))
games = _sign("M-13 -14H13C24 -14 31 17 21 17C15 17 14 9 8 9H-8C-14 9 -15 17 -21 17C-31 17 -24 -14 -13 -14Z",
              holes="M-14 -9H-10V-5H-6V-1H-10V3H-14V-1H-18V-5H-14Z" + "".join(map(path_data, _spots(3.1, (9, -.5), (15, -6)))))
door = _sign("M-22 -17L-4 -23V23L-22 17Z", moved(_ARROW, 14, scale=.5), holes=path_data(moved(oval(2.6), -9, 1)))
lock = _sign(moved(slab(32, 24, 5), y=9), lines="M-10 0V-9C-10 -24 10 -24 10 -9V0", weight=5.5, holes=path_data(moved(slab(6, 13, 3), y=9)))


def no_music(colour):
    return music(colour) + stroke("M-22 -20L22 20", WHITE, 11) + stroke("M-22 -20L22 20", RED, 6.5)
