"""Spatulas, spoon, knife and masher, each drawn about its working end."""
from kit import *


def laid(shape, turn):
    """Outlines are written along the x axis, and turned before they are lit."""
    return moved(shape, turn=turn)


def grip(start, end, half, colour, turn):
    """A painted handle with brass bands."""
    bands = group(*(box(x, -20, width, 40, 0, paint) for x, width, paint in (
        (start, 12, BRASS), (start + 22, 4, CREAM), (start + 30, 4, YELLOW), (end - 34, 4, CREAM))), turn=turn)
    shape = f"M{start} {3 - half}Q{end - 40} {-half - 2} {end - 12} {-half}Q{end + 8} 0 {end - 12} {half}Q{end - 40} {half + 2} {start} {half - 3}Z"
    return solid(laid(shape, turn), colour, 2, .6, bands) + disc(4, tone(colour, -.6), *polar(end - 17, turn))


def dipped(drawing, turn):
    """The tip of the blade sinks into the food."""
    above = box(-80, -90, 80, 180, 0, "#303030") + box(-20, -90, 420, 180, 0, WHITE, filter=blur(8))
    return group(drawing, mask=define("mask", group(above, turn=turn)))


def skimmer(turn):
    holes = "".join(around(count, disc(3.6, "#59616f", y=-distance, stroke=WHITE, stroke_width=.8)) for count, distance in ((1, 0), (6, 14), (12, 28)))
    return group(solid(laid("M36 -13Q60 -6 170 -6V6Q60 6 36 13Z", turn), STEEL, 2, .8),
                 disc(47, metal(STEEL, (1, 1)), stroke=tone(STEEL, -.5), stroke_width=2.2), disc(40, hollow(STEEL)), holes, shine(oval(47), .9, 4),
                 grip(150, 296, 14, RED, turn), filter=shadow(3.5))


def wooden_spoon(turn):
    shape = laid("M-50 0C-50 -44 14 -46 44 -20Q60 -9 90 -9H200V9H90Q60 9 44 20C14 46 -50 44 -50 0Z", turn)
    wood = "#f0c183"
    return group(solid(shape, wood, 2.2, .4, group(wood_grain("M-60 -50H200V50H-60Z", wood, ".01 .3"), turn=turn)),
                 path(laid(moved(oval(37, 26), -4), turn), linear((0, tone(wood, -.3), .7), (1, tone(wood, .3), .7), to=(.6, 1))),
                 grip(180, 322, 13, TEAL, turn), filter=shadow(3.5))


def spoon():
    scoop = laid(oval(47, 31), -14)
    return group(solid(laid("M38 -9Q56 -4 110 -5V5Q56 4 38 9Z", -14), STEEL, 1.8), solid(scoop, STEEL, 2, .9),
                 path(moved(scoop, scale=.86), hollow(STEEL)), grip(96, 198, 10, BLUE, -14), filter=shadow(3))


def knife():
    blade = "M30 -186V62H-34Q-44 62 -44 50C-48 -50 -44 -150 4 -198Q30 -218 30 -186Z"
    bevel = path("M20 -214C-50 -170 -54 -60 -50 62H-30C-34 -50 -28 -146 26 -204Z", WHITE, opacity=.75)
    gleam = path("M-50 -30L40 -100V-66L-50 4ZM-50 16L40 -54V-44L-50 26Z", WHITE, opacity=.4)
    handle = "M-8 70H30V182Q30 206 6 206Q-20 204 -14 180Q-2 140 -8 70Z"
    rivets = "".join(solid(moved(oval(5), 11, y), BRASS, 1) for y in (102, 140, 178))
    return group(solid(blade, STEEL, 2.2, 0, bevel + gleam, linear((0, tone(STEEL, .4)), (1, tone(STEEL, -.15)), to=(1, 0))),
                 solid(handle, RED, 2.2), rivets, solid(moved(slab(48, 16, 5), 10, 68), BRASS), filter=shadow(4))


def masher():
    holes = "".join(around(count, disc(6, "#59616f", y=-distance, stroke=WHITE, stroke_width=1.2)) for count, distance in ((1, 0), (7, 23), (13, 47)))
    plate = group(disc(70, tone(STEEL, -.3), 1, 8, stroke=tone(STEEL, -.55), stroke_width=2.2),
                  disc(70, dome(STEEL), stroke=tone(STEEL, -.5), stroke_width=2.2), holes, shine(oval(70), .9, 6), scale=(1, .84))
    frame = tube("M-58 -10C-40 -70 10 -80 50 -92C62 -60 76 -30 58 12", STEEL, 8) + tube("M50 -92L66 -122", STEEL, 11)
    return group(plate, frame, grip(128, 274, 17, GREEN, -61.5), filter=shadow(4))


BLADE = (55, 55)
SKIMMER_TURN = -39.5
SPOON_TURN = -45

RECIPES = {
    "spatula_1.png": picture(300, 260, lambda: skimmer(SKIMMER_TURN), BLADE),
    "spatula_1_1.png": picture(300, 260, lambda: dipped(skimmer(SKIMMER_TURN), SKIMMER_TURN), BLADE),
    "spatula_2_1.png": picture(300, 300, lambda: wooden_spoon(SPOON_TURN), BLADE, seed="spoon"),
    "spatula_2.png": picture(300, 300, lambda: dipped(wooden_spoon(SPOON_TURN), SPOON_TURN), BLADE, seed="spoon"),
    "spoon.png": picture(260, 110, spoon, (58, 42)),
    "spoon_flour.png": picture(260, 110, lambda: group(powder(FLOUR, 42), turn=-14, scale=(1.05, .74)), (55, 43)),
    "knife.png": picture(110, 430, knife),
    "masher.png": picture(230, 330, masher, (82, 78)),
}
