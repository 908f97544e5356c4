"""What comes with a finished dish: the invitation to eat it, and the frame round its photo."""
from kit import *

from .mascot import spoon, tiffin
from .ornament import LEAF, PLUM, ROSE, along, candy, flower, leaf, sunburst
from .terrace import slim


def _tap_to_eat():
    """A rosette with a bite out of it."""
    frill = rounded([polar(140 if i % 2 else 170, i * 9) for i in range(40)])
    badge = (solid(frill, YELLOW, 2.5, 0) + disc(132, radial((0, "#e0448a"), (1, PLUM)), stroke="#8a4210", stroke_width=2.5)
             + sunburst(130, 14, "#ff9ac0", .4) + around(40, disc(2.6, WHITE, y=-140)))
    teeth = "".join(disc(23, "#000", *polar(distance, turn))
                    for distance, turn in ((146, -58), (128, -47), (129, -33), (148, -22), (162, -40), (168, -52), (168, -28)))
    bitten = define("mask", disc(200, WHITE) + teeth)
    words = candy("Tap", 104, YELLOW, -14, -56, -5) + candy("to eat!", 76, "#58e0d6", 0, 34, -5)
    friends = group(spoon(), x=-148, y=30, turn=-18, scale=.9) + group(idli(46, .82), face(62, "yum", y=2), x=6, y=122, turn=-5)
    return group(group(badge, mask=bitten), friends, words, filter=shadow(4))


def _posy():
    """For the upper left corner of the frame."""
    leaves = "".join(leaf(length, tone(LEAF, light), turn=turn)
                     for length, light, turn in ((112, 0, -88), (112, 0, -2), (84, .16, -62), (84, .16, -28)))
    return leaves + marigold(20, 44, -4, YELLOW) + marigold(20, -4, 44, YELLOW) + marigold(30, 4, 4)


def _frame():
    """White card with a scalloped window, which the photo lies behind."""
    window = slab(940, 684, 40)
    card = path_data(slab(1024, 768, 2)) + path_data(window)
    scallops = along(path_data(window), 26)[:-1]
    border = "".join(flower(9, TEAL if i % 2 else ROSE, YELLOW, x, y) for i, (x, y) in enumerate(along(path_data(slab(982, 726, 30)), 34)[:-1]))
    corners = mirrored(group(_posy(), x=-470, y=-342))
    return (group(stroke(window, SHADOW, 30, .3), filter=blur(4)) + "".join(disc(13, WHITE, x, y) for x, y in scallops)
            + path(card, WHITE, fill_rule="evenodd") + stroke(slab(1021, 765, 2), BRASS, 4) + border
            + group(corners, slim(tiffin("laugh", "cheer", "cheer"), 414, 300, .78, 7),
                    slim(spoon("wink"), -446, 280, turn=-14), filter=shadow(3)))


RECIPES = {
    "tap_to_eat.png": picture(400, 360, _tap_to_eat),
    "tap_to_eat1.png": picture(620, 620, lambda: disc(270, glow("#fff3b0", .8)) + sunburst(310, 14, WHITE, 1), true_colour=True),
    "whiteFrame.png": picture(1024, 768, _frame),
}
