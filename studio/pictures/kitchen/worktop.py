"""The kitchen from above: the floor, and the worktop that every stove and bowl stands on."""
from kit import *

from .decor import *


def floor():
    """Only its foot shows, under the worktop: the same dark timber as the foot of the counter."""
    front = "M0 0H1024V768H0Z"
    return path(front, tone(TEAK, -.25)) + wood_grain(front, tone(TEAK, -.25), ".002 .09") + shade_below(734, 34, .6)


def rangoli():
    """Drawn in rice flour on the wood: faint, so that the bowls on it stand out."""
    line = dict(stroke=WHITE, stroke_width=2.4, fill_opacity=.3)
    return (disc(14, WHITE) + around(8, petal(50, 30, WHITE, 22, **line)) + ring(80, WHITE, 2.4) + around(32, disc(3, WHITE, y=-89))
            + ring(98, WHITE, 2.4) + around(16, petal(62, 38, WHITE, 100, **line) + petal(30, 13, WHITE, 112))
            + around(16, disc(6, WHITE, y=-156) + disc(3.5, WHITE, y=-171), 11.25)
            + around(16, stroke("M-37 -180Q-30 -204 0 -214Q30 -204 37 -180", WHITE, 2.4) + disc(3.5, WHITE, y=-224)))


def tea_towel():
    cloth = "M0 0H330V220H0Z"
    fringe = "".join(stroke(f"M0 {y}l-12 {rng.uniform(-2, 2):.1f}", CREAM, 2.4) for y in range(3, 220, 6))
    pattern = clipped(cloth, sprigs(350, 220, CREAM, .75), group(printed_border(330, TEAL), y=26), weave(cloth))
    return group(fringe, path(cloth, MADDER), pattern, stroke(cloth, tone(MADDER, -.45), 1.6), filter=shadow(4))


def leaf_and_flowers():
    leaf = banana_leaf("M-150 0C-110 -62 30 -70 170 -50V50C30 70 -110 62 -150 0Z")
    return group(group(leaf, turn=58), marigold(22, 22, 16), marigold(17, -14, 34, YELLOW), marigold(15, 20, 56, YELLOW), filter=shadow(4))


def worktop():
    petals = "".join(group(petal(11, 9, rng.choice((SAFFRON, YELLOW)), stroke="#d9700f", stroke_width=.7), x=x, y=y, turn=rng.uniform(0, 360))
                     for x, y in ((74, 652), (98, 668), (128, 660), (22, 548), (800, 672), (826, 648), (990, 560)))
    return (planks([62, 190, 318, 446, 574, 712]) + group(rangoli(), x=752, y=372, scale=(.92, 1), opacity=.3)
            + group(tea_towel(), x=846, y=668, turn=-24) + group(leaf_and_flowers(), x=26, y=640) + group(petals, filter=shadow(1.2))
            + moulding(710, 24, "#b9702f") + shade_below(70, 34) + tiles(0, 1, 56, 62) + moulding(61, 10, BRASS)
            + garland(66, 5, 20, 10.5) + daylight(734))


RECIPES = {
    "scene_bg3.png": backdrop(1024, 768, floor),
    "scene_bg4.png": backdrop(1024, 734, worktop),
}
