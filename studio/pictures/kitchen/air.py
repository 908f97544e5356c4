"""Steam, and the two pictures that show nothing."""
from kit import *


def steam(width, height, phase, lean=0):
    """Three wisps whose bends climb by one whole wave as `phase` goes from 0 to 1. With a `lean` they drift that share
    of the width sideways as they rise, and the wisp on the side they lean from is the shortest."""
    wisps = ""
    for across, length, lag in ((-.24, .7, .3), (0, .9, 0), (.24, .76, .65)):
        length *= 1 - max(0, across * lean) * 2.4
        line = [(width * (across + (.03 + .07 * i / 40) * polar(1, i * 13 - (phase + lag) * 360)[1] - lean * (i / 40) ** 1.5),
                 height * (.45 - length * i / 40))
                for i in range(41)]
        wisps += path(ribbon(line, width * .12), linear((0, WHITE, .15), (.45, WHITE, .85), (1, WHITE, .2)))
    return group(wisps, filter=blur(width * .014))


def frames(pattern, count, width, height, lean=0):
    return {pattern % (i + 1): picture(width, height, lambda i=i: steam(width, height, i / count, lean)) for i in range(count)}


RECIPES = {
    # Over the bowls on the start screen: the play button stands above and to the right of the sambar.
    **frames("smoke_ani%d.png", 7, 110, 130, lean=.14),
    **frames("steam%d.png", 4, 150, 180),
    "black_screen.png": backdrop(1024, 768, lambda: box(0, 0, 1024, 768, 0, "#000000")),
    "detectDiff.png": picture(100, 100, lambda: ""),
}
