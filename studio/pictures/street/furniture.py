"""What stands between the stalls, each thing on (0, 0)."""
from functools import partial

from kit import *

from ..menus.ornament import LEAF, ROSE, flower, leaf
from .joinery import beam, panel, spread
from .stalls import STALLS


def _table(colour):
    """Its top spans the heights 76 to 112 of the canvas, where the game sets out the meal."""
    legs = mirrored(tube("M34 -50L44 -4", tone(WOOD, -.1), 7, 1.3)) + tube("M-38 -22H38", tone(WOOD, -.2), 4, 1.2)
    stool = tube("M-9 -30L-12 -3M9 -30L12 -3", WOOD, 4, 1.1) + solid(moved(oval(17, 7), y=-33), YELLOW, 1.4, .5)
    hem = [(x, -44 + 15 * (1 - (x / 72) ** 2) ** .5) for x in spread(72, 13)]
    prints = "".join(flower(7, CREAM, YELLOW, x, y - 17) for x, y in hem[::2])
    skirt = panel("M-68 -84L-72 -44C-68 -23 68 -23 72 -44L68 -84Z", colour, prints)
    return (ground_shadow(96, 9, y=-1) + mirrored(group(stool, x=80)) + legs + "".join(disc(4, dome(YELLOW), x, y + 2) for x, y in hem) + skirt
            + ellipse(68, 20, dome(tone(colour, .3)), y=-85, stroke=tone(colour, -.45), stroke_width=1.6) + ellipse(59, 16, dome(CREAM), y=-85))


def _pot(colour, band):
    zigzag = stroke("M-30 -22" + "l5 -7l5 7" * 6, CREAM, 1.8) + stroke("M-30 -16Q0 -10 30 -16", band, 4)
    return solid("M-13 -40C-40 -30 -30 0 -10 0H10C30 0 40 -30 13 -40Z", colour, 1.5, .5, zigzag) + beam(17, -45, 7, colour)


def _marigold_pot():
    leaves = "".join(leaf(rng.uniform(34, 44), tone(LEAF, rng.uniform(-.1, .2)), 0, -36, turn) for turn in (105, 255, 130, 230, 155, 205, 180))
    blooms = "".join(marigold(10, x, y, (SAFFRON, YELLOW)[i % 2]) for i, (x, y) in enumerate(((-20, -56), (-8, -70), (10, -72), (21, -55), (0, -53))))
    return ground_shadow(30, 6) + leaves + group(_pot(CLAY, TEAL), scale=.85) + blooms


def _balloons():
    bunch = ((-2, -176, RED), (-23, -150, YELLOW), (22, -152, BLUE), (-15, -118, PURPLE), (17, -116, GREEN), (0, -140, PINK))
    strings = "".join(stroke(f"M0 -14Q0 -60 {x} {y + 20}", WHITE, 1) for x, y, _ in bunch)
    skin = "M0 -21C23 -21 20 12 2 20L4 24H-4L-2 20C-20 12 -23 -21 0 -21Z"
    return (ground_shadow(16, 4) + strings + "".join(solid(moved(skin, x, y, x * .4, (.88, 1)), colour, 1.3) for x, y, colour in bunch)
            + group(_pot(BRASS, RED), scale=.45))


def _spice_sacks():
    def sack(spice, x, y):
        jute = "#dcb87c"
        return group(solid("M-20 -36Q-28 -10 -21 -1Q0 3 21 -1Q28 -10 20 -36Z", jute, 1.4, 0, flower(9, spice, CREAM, 0, -15)),
                     solid("M-20 -36Q-8 -46 -3 -56Q0 -60 3 -56Q8 -46 20 -36Z", spice, 1.2, .4), beam(23, -38, 9, tone(jute, .15)), x=x, y=y)
    return ground_shadow(52, 7, y=-2) + sack(GREEN_CHUTNEY, 0, -20) + sack(TURMERIC, -23, 0) + sack(CHILLI_POWDER, 23, 0)


def _cat():
    fur = "#ffab4a"
    ear = solid("M6 -56L20 -68L22 -48Z", fur, 1.3, 0) + path("M12 -56L18 -62L19 -52Z", PINK)
    whiskers = stroke("M17 -38l11 -2M17 -35l10 3", INK, .8)
    return (ground_shadow(28, 5) + tube("M12 -5C36 -2 24 -24 32 -30", fur, 6, 1.2)
            + solid("M-10 -34C-26 -10 -18 0 -10 0H10C18 0 26 -10 10 -34Z", fur, 1.4, 0, ellipse(8, 14, CREAM, y=-16))
            + mirrored(solid(moved(oval(6, 4), 7, -3), CREAM, 1.1, 0) + ear) + solid(moved(oval(23, 18), y=-43), fur, 1.4, 0, stroke("M-6 -61v6M0 -62v8M6 -61v6", CLAY, 2))
            + face(40, y=-40) + path("M-2.4 -40H2.4L0 -37Z", ROSE) + mirrored(whiskers) + disc(3, dome(BRASS), y=-23))


def _melons():
    def melon(x, y):
        stripes = "".join(stroke(f"M-22 0Q0 {bend} 22 0", tone(LEAF, -.3), 3) for bend in (-26, -10, 10, 26))
        return group(solid(oval(22, 17), "#6cc648", 1.4, .6, stripes), x=x, y=y)
    seeds = "".join(ellipse(1, 1.7, INK, *polar(11, turn)) for turn in range(30, 160, 30))
    cut = path("M-23 0A23 23 0 0 0 23 0Z", CREAM, stroke=LEAF, stroke_width=3) + path("M-18 -1.5A18 19 0 0 0 18 -1.5Z", "#ff5560") + seeds
    return ground_shadow(48, 7, y=-3) + melon(-20, -20) + melon(20, -20) + melon(0, -45) + group(cut, x=8, y=-22, turn=-10)


def _stacked_pots():
    pots = ((CLAY, YELLOW, 0, 1.1), (TEAL, ROSE, -47, .86), (ROSE, YELLOW, -84, .64))
    return ground_shadow(36, 6) + "".join(group(_pot(colour, band), y=y, scale=size) for colour, band, y, size in pots)


def _on_ground(width, height, draw):
    return picture(width, height, draw, (width / 2, 7))


RECIPES = {
    "BG_selection_item1.png": _on_ground(90, 94, _marigold_pot),
    "BG_selection_item2.png": _on_ground(90, 208, _balloons),
    "BG_selection_item3.png": _on_ground(108, 90, _spice_sacks),
    "BG_selection_item4.png": _on_ground(76, 78, _cat),
    "BG_selection_item5.png": _on_ground(100, 74, _melons),
    "BG_selection_item6.png": _on_ground(76, 124, _stacked_pots),
    **{f"BT_selection{number}_1.png": picture(200, 118, partial(_table, stall.colour), (100, 9)) for number, stall in enumerate(STALLS, 1)},
}
