"""What is cooked and served in the street. Each thing stands on (0, 0)."""
import math

from kit import *

from ..menus.ornament import ROSE, flower, leaf
from ..menus.terrace import slim
from .joinery import beam

_FOOT = 3  # room under a thing for its shadow


def standing(width, height, draw, **options):
    """The game holds these by the middle of their lower edge."""
    return picture(width, height, lambda: slim(draw(), 0, 0), (width / 2, _FOOT), **options)


def _small(drawing, scale, x=0, y=0):
    return group(drawing, x=x, y=y, scale=scale)


def _metal(shape, colour):
    return solid(shape, colour, 1.2, 0, fill=metal(colour))


def _pile(piece, rows, gap, rise):
    """A pyramid, with `rows[0]` pieces in its lowest row."""
    return "".join(group(piece(), x=(i - (count - 1) / 2) * gap, y=-row * rise) for row, count in enumerate(rows) for i in range(count))


def _on_plate(radius, food, colour=STEEL):
    return _small(plate_front(radius * 2, colour, .28), .5, y=-radius * .28 - 1) + group(food, y=-radius * .28 - 5)


def _bowl(radius, colour, contents, depth=.6):
    return _small(bowl_front(60, 60 * depth, colour, contents, polished=colour in (STEEL, BRASS, COPPER)), radius / 60, y=-radius * (depth + .18))


def _stew(colour, *servings):
    return group(curry(colour, 60, *servings), y=2, scale=(1, .42))


def _flames(phase):
    tongues = [(x, .8 + .25 * math.sin(phase * math.tau + x)) for x in (-14, 14, -7, 7, 0)]
    return "".join(path(moved("M0 0C-8 -2 -5 -10 0 -18C5 -10 8 -2 0 0Z", x, 0, x * 1.2, size * share), colour)
                   for colour, share in (("#ff6a1a", 1), ("#ffe04a", .6)) for x, size in tongues)


def _stove(colour, phase=0):
    """It is 22 high."""
    hearth = "M-17 -2V-10Q0 -26 17 -10V-2Z"
    return (ground_shadow(30, 4) + solid("M-25 0L-22 -23H22L25 0Z", colour, 1.3, 0) + path(hearth, "#5a1c10")
            + clipped(hearth, ellipse(22, 18, glow(SAFFRON, .5 + phase), y=-4), group(_flames(phase), y=-1, scale=.9)))


def _frying(radius, contents, phase=0):
    handles = mirrored(tube(f"M{radius - 3} -37q10 -8 7 4", BRASS, 2.2, .8))
    return _stove(CLAY, phase) + handles + _small(bowl_front(60, 22, IRON, contents, .3), radius / 60, y=-36)


def _hot_oil():
    return group(disc(58, OIL), bubbles(26, 52, "#fff2b0", 7), y=2, scale=(1, .3))


def _bhatura_frying(phase):
    return _frying(32, _hot_oil() + group(bhatura(38, 1, .66), y=-12 - phase * 5), phase)


def _handi(colour, contents):
    belly = _metal("M-19 -30C-36 -16 -26 0 -14 0H14C26 0 36 -16 19 -30Z", colour)
    return ground_shadow(28, 4) + belly + _small(ellipse(60, 22, metal(colour), stroke=tone(colour, -.5), stroke_width=3) + _small(contents, .84, y=-2), .39, y=-31)


def _tumbler(colour, drink, extra=""):
    return (ground_shadow(13, 3) + _metal("M-12 -32H12L9 -1Q0 2 -9 -1Z", colour)
            + ellipse(12, 3.6, dome(drink), y=-32, stroke=tone(colour, -.4), stroke_width=1.2) + extra)


def _cold_drink(drink):
    glass = "M-12 -36H12L9 -1Q0 2 -9 -1Z"
    return (ground_shadow(13, 3) + tube("M2 -20L5 -45L13 -49", ROSE, 2.2, .7) + solid(glass, GLASS, 1.2, .8, box(-14, -30, 28, 32, 0, dome(drink)))
            + ellipse(10.5, 2.4, tone(drink, .5), y=-30))


def _coconut_drink():
    return (ground_shadow(17, 3) + solid("M-9 -31H9C26 -20 18 0 0 0C-18 0 -26 -20 -9 -31Z", "#74bd3a", 1.3) + ellipse(10, 3.6, CREAM, y=-30, stroke="#8a9a4a")
            + tube("M0 -30L3 -44L11 -47", RED, 2.2, .7))


def _kettle():
    return (ground_shadow(19, 3) + tube("M-10 -28C-14 -48 14 -48 10 -28", INK, 2, .5) + tube("M-14 -10Q-22 -14 -24 -27", RED, 4.5, 1)
            + solid("M-11 -28Q0 -34 11 -28L18 -2Q0 3 -18 -2Z", RED, 1.3, .6, flower(9, YELLOW, TEAL, 0, -14)) + disc(3, YELLOW, y=-33))


def _vase():
    blooms = "".join(stroke(f"M0 -18L{x} {y}", GREEN, 1.8) + marigold(8, x, y, colour) for x, y, colour in ((-10, -34, YELLOW), (10, -35, ROSE), (0, -44, SAFFRON)))
    return ground_shadow(12, 3) + blooms + _metal("M-6 -24H6L4 -18C16 -12 12 0 5 0H-5C-12 0 -16 -12 -4 -18Z", BRASS)


def _basket(radius, contents):
    wicker = stroke("".join(f"M{x} -20l8 22M{x + 8} -20l-8 22" for x in range(-radius, radius, 8)), tone(WOOD, -.3), 1)
    return (ground_shadow(radius + 2, 4) + group(contents, y=-21) + solid(f"M{-radius} -17H{radius}Q{radius - 2} 0 {radius - 10} 0H{10 - radius}Q{2 - radius} 0 {-radius} -17Z", WOOD, 1.2, 0, wicker)
            + beam(radius + 1, -19, 4.5, WOOD))


def _vegetables():
    kinds = (whole_onion, whole_tomato, whole_lemon, whole_tomato, whole_onion)
    return _basket(30, "".join(kind(size=.42).draw(x, y, 0) for kind, (x, y) in zip(kinds, ((-9, -13), (10, -13), (0, -2), (-18, -1), (18, -2)))))


def _steamer():
    return (ground_shadow(22, 3) + _metal("M-18 -40H18V-2Q0 2 -18 -2Z", STEEL) + solid(moved(oval(3.5), y=-56), RED, 1, 0)
            + _metal("M-19 -40C-16 -58 16 -58 19 -40Z", STEEL) + beam(20, -42, 4, BRASS) + beam(19, -20, 3, BRASS))


def _bananas():
    hand = "".join(group(solid("M0 0Q14 8 10 27Q2 16 -3 3Z", YELLOW, 1, 0), turn=turn) for turn in (-28, 62, -6, 40, 17))
    return stroke("M0 -78V-40", "#8a5a2a", 2) + "".join(group(hand, y=y, scale=size) for y, size in ((-24, .8), (-38, .95), (-52, 1))) + leaf(18, y=-62)


def _lantern():
    body = solid("M-7 -46H7L16 -33L7 -19H-7L-16 -33Z", ROSE, 1.2, 0, path("M0 -44L8 -33L0 -21L-8 -33Z", "#fff3b0"))
    tails = "".join(stroke(f"M{x} -19V-2", (YELLOW, TEAL)[i % 2], 2.2) for i, x in enumerate((-6, -3, 0, 3, 6)))
    return disc(26, glow("#fff2a0", .7), y=-32) + stroke("M0 -76V-46", INK, 1.2) + tails + body + beam(9, -48, 4, BRASS) + beam(9, -21, 4, BRASS)


def _tawa():
    bhaji = group(curry(BHAJI, 80, (pea, 12), (butter, 1), (coriander_leaf, 3)), scale=(.52, .17), y=-31)
    return _stove(STEEL) + ellipse(56, 15, tone(IRON, -.35), y=-26) + ellipse(56, 14, dome(IRON), y=-29, stroke=tone(IRON, -.5), stroke_width=1.2) + bhaji


def _puff(age):
    """One curl of steam, which has thinned to nothing when `age` is 1."""
    line = [(5 * math.sin(i / 5 - age * 5), 26 - age * 22 - i * (.7 + age * .5)) for i in range(31)]
    return group(path(ribbon(line, 9), WHITE), filter=blur(1), opacity=.9 * math.sin(math.pi * age) ** .7 if age < 1 else 0)


def _tossed_paneer(phase):
    """Pieces leap out of the kadai by turns, and drop back."""
    def piece(kind, i):
        flight = (phase + i * .4) % 1
        return kind(size=.5).draw((i - 2) * 7 * (.6 + flight), -150 * flight * (1 - flight), flight * 180 + i * 50)
    return "".join(piece(kind, i) for i, kind in enumerate((paneer, green_pepper, paneer, tomato, paneer)))


def _snacks(snack, scale, rows, gap, rise):
    return _pile(lambda: _small(snack(), scale), rows, gap, rise)


def _vada_pav():
    return _small(group(pav(110, 50), y=14) + ellipse(52, 10, GREEN_CHUTNEY, y=2) + group(batata_vada(48, 1, .62), y=-16) + group(pav(112, 52), y=-52), .34, y=-5)


def bhature_basket():
    return _basket(31, _small(bhatura(60, 1, .9), .36, -9, -10) + _small(bhatura(60, 1, .8), .36, 10, -4))


def pav_slab():
    return _on_plate(42, _snacks(pav, .19, (3, 2, 1), 25, 16))


def _jar(filling, lid):
    return solid("M-8 -26H8Q12 -24 12 -18V-3Q12 0 8 0H-8Q-12 0 -12 -3V-18Q-12 -24 -8 -26Z", GLASS, 1.1, .8, box(-10, -19, 20, 17.5, 2, dome(filling))) + beam(9.5, -30, 5.5, lid)


def chutney_jar():
    return ground_shadow(18, 3) + _small(_jar(GREEN_CHUTNEY, RED), 1.3)


def spice_shelf():
    jars = ((TURMERIC, RED), (CHILLI_POWDER, BRASS), (GREEN_CHUTNEY, BLUE), (GARAM_MASALA, YELLOW))
    return "".join(_small(_jar(*jar), .85, i * 24 - 36) for i, jar in enumerate(jars)) + beam(54, 0, 5, WOOD)


def _sambar():
    return _stew(SAMBAR, (carrot, 4), (drumstick, 2))


def _rasgullas():
    return ellipse(58, 22, SYRUP) + _snacks(rasgulla, .46, (3, 2), 35, 24)


_ON_COUNTERS = {
    "BT_selection1_2.png": standing(76, 66, lambda: _bhatura_frying(0), seed="frying"),
    "BT_selection1_2_1.png": standing(76, 66, lambda: _bhatura_frying(.4), seed="frying"),
    "BT_selection1_3.png": standing(56, 48, lambda: _handi(BRASS, _stew(MASALA, (chick_pea(size=1.4), 16)))),
    "BT_selection2_2.png": standing(62, 54, _vegetables),
    "BT_selection2_3.png": standing(86, 58, lambda: _frying(37, _stew(TOMATO_GRAVY, (paneer, 7), (green_pepper, 4)))),
    **{f"BT_selection2_3_{i + 1}.png": picture(70, 110, lambda i=i: slim(_tossed_paneer(i / 8), 2, -5), seed="toss") for i in range(8)},
    "BT_selection3_2.png": standing(44, 66, _steamer),
    "BT_selection3_3.png": standing(52, 44, lambda: _bowl(25, BRASS, _sambar())),
    "BT_selection3_4.png": standing(64, 50, lambda: _on_plate(31, _snacks(lambda: idli(50, .66), .22, (3, 2, 1), 16, 9))),
    "BT_selection3_7.png": standing(50, 76, _bananas),
    "BT_selection4_2.png": standing(76, 62, lambda: _on_plate(37, _snacks(lambda: medu_vada(52, 1, .85), .24, (3, 2, 1), 20, 14))),
    "BT_selection4_3.png": standing(92, 58, lambda: _frying(40, _hot_oil())),
    "BT_selection4_6.png": picture(40, 54, lambda: slim(medu_vada() , 0, 8, .33)),
    "BT_selection5_2.png": standing(104, 54, _tawa),
    **{f"BT_selection5_2_{i + 1}.png": picture(30, 80, lambda i=i: _puff((i + 1) / 8)) for i in range(8)},
    "BT_selection6_5.png": standing(48, 72, _lantern),
    "BT_selection6_6.png": standing(72, 58, lambda: _on_plate(35, _snacks(batata_vada, .21, (3, 2, 1), 19, 14), BRASS)),
    "BT_selection6_7.png": standing(66, 56, lambda: _basket(32, _snacks(pav, .17, (2, 1), 27, 15))),
    "BT_selection7_2.png": standing(64, 64, lambda: _on_plate(31, _snacks(lambda: batata_vada(50, .5, 1), .16, (4, 3, 2, 1), 13, 11), BRASS)),
    "BT_selection7_3.png": standing(72, 66, lambda: _bowl(35, CLAY, _rasgullas())),
}

_ON_TABLES = {
    "BT_selection1_4.png": standing(60, 48, lambda: _on_plate(29, _small(bhatura(60, 1, .72), .36, y=-5))),
    "BT_selection1_5.png": standing(30, 44, lambda: _tumbler(BRASS, MILK)),
    "BT_selection2_4.png": standing(32, 56, lambda: _cold_drink("#ffb52a")),
    "BT_selection2_5.png": standing(56, 44, lambda: _bowl(27, COPPER, _stew(TOMATO_GRAVY, (paneer, 6), (green_pepper, 3)))),
    "BT_selection3_5.png": standing(30, 44, lambda: _tumbler(STEEL, "#c98a52")),
    "BT_selection3_6.png": standing(60, 42, lambda: _on_plate(29, _snacks(lambda: idli(50, .7), .26, (2, 1), 22, 10), GREEN)),
    "BT_selection4_4.png": standing(48, 44, lambda: _on_plate(23, _snacks(medu_vada, .21, (2, 1), 17, 13))),
    "BT_selection4_5.png": standing(36, 54, _coconut_drink),
    "BT_selection5_3.png": standing(56, 44, lambda: _bowl(26, STEEL, _stew(BHAJI, (pea, 8), (butter, 1)))),
    "BT_selection5_4.png": standing(58, 42, lambda: _on_plate(28, _snacks(pav, .16, (2, 1), 23, 13))),
    "BT_selection6_2.png": standing(36, 58, _vase),
    "BT_selection6_3.png": standing(50, 52, _kettle),
    "BT_selection6_4.png": standing(52, 50, lambda: _on_plate(25, _vada_pav())),
    "BT_selection7_4.png": standing(52, 50, lambda: _bowl(25, BLUE, _rasgullas())),
    "BT_selection7_5.png": standing(32, 56, lambda: _cold_drink(PINK)),
}

RECIPES = _ON_COUNTERS | _ON_TABLES
