"""The two cooks who welcome the child from behind the counter. Each is centred on its face."""
from kit import *

from .ornament import ROSE, flower

_SKIN = "#e09c66"
_HAIR = "#43231c"
_HIDE = "#a9b6e2"


def toque():
    """A chef's hat that stands on (0, 0)."""
    puffs = "M-40 -18C-80 -26 -72 -78 -34 -70C-26 -102 26 -102 34 -70C72 -78 80 -26 40 -18Z"
    folds = "".join(path(ribbon(line, 4), "#dccbc4") for line in ("M-34 -70Q-34 -46 -22 -24", "M34 -70Q34 -46 22 -24", "M0 -52Q1 -38 0 -24"))
    cloth = radial((0, WHITE), (.7, "#fffaf4"), (1, "#f0e0d6"), at=(.4, .3), r=.8)
    band = "M-43 -22Q0 -32 43 -22L45 4Q0 -8 -45 4Z"
    return (path(puffs, cloth, stroke="#a9867a", stroke_width=2.2) + folds + path(band, cloth, stroke="#a9867a", stroke_width=2.2)
            + stroke("M-42 -8Q0 -19 42 -8", SAFFRON, 5))


def eyes(apart, gaze, lashes=True):
    white = "M-13 4C-15 -20 15 -20 13 4C11 15 -11 15 -13 4Z"
    iris = group(disc(12, radial((0, "#b06a2c"), (1, "#4a200e"), at=(.5, .8), r=.7)), disc(7.4, "#2a1008"),
                 disc(3.7, WHITE, -3.4, -4.6), disc(1.7, WHITE, 4, 4), x=gaze * 1.8)
    eye = path(white, WHITE) + clipped(white, iris) + stroke("M-13 4C-15 -20 15 -20 13 4", _HAIR, 2.8)
    flicks = mirrored(stroke(f"M{apart + 11} -6l6 -4M{apart + 13} -1l6 -2", _HAIR, 2.2)) if lashes else ""
    return group(eye, x=-apart) + group(eye, x=apart) + flicks


def laugh(teeth=""):
    mouth = "M-18 -2Q0 6 18 -2C17 27 -17 27 -18 -2Z"
    return path(mouth, "#7c1a1c") + clipped(mouth, ellipse(12, 8, "#ff7183", y=19), teeth) + stroke(mouth, "#8a3420", 2)


def _plait():
    links = "".join(solid(moved(oval(13 - i, 11), 56 + i * 4 + i % 2 * 3, 40 + i * 15, 35 if i % 2 else -35), _HAIR, 1.5, .25)
                    for i in range(4, -1, -1))
    bow = mirrored(solid("M0 0Q20 -18 19 0Q20 18 0 0Z", YELLOW, 1.5, 0)) + solid(oval(4.5), SAFFRON, 1.4, 0)
    return solid("M73 108Q92 126 76 146Q58 130 73 108Z", _HAIR, 1.5, .25) + links + group(bow, x=74, y=111, turn=-12)


def _girl_head():
    head = "M0 -58C44 -58 60 -28 59 6C58 42 30 58 0 58C-30 58 -58 42 -59 6C-60 -28 -44 -58 0 -58Z"
    fringe = "M0 -44C10 -24 40 -24 58 6C76 -44 40 -72 0 -70C-40 -72 -76 -44 -58 6C-40 -24 -10 -24 0 -44Z"
    ear = solid(moved(oval(9, 12), 60, 12), _SKIN, 1.8, 0) + group(ring(6, BRASS, 3), disc(3, RED, y=7), x=62, y=28)
    cheek_and_brow = ellipse(17, 12, glow("#ff5a5f", .7), 37, 25) + path(ribbon("M14 -17Q25 -25 36 -16", 4), _HAIR)
    return (solid(oval(68, 62), _HAIR, 2, 0) + mirrored(ear) + path(head, dome(_SKIN), stroke=tone(_SKIN, -.46), stroke_width=2)
            + mirrored(cheek_and_brow) + group(eyes(25, 1), y=5) + stroke("M-4 21Q0 25 5 21", tone(_SKIN, -.34), 2.4)
            + group(laugh(stroke("M-18 0Q0 8 18 0", WHITE, 7)), y=31, scale=.92) + disc(3.2, "#d81e3c", y=-15) + solid(fringe, _HAIR, 2, 0)
            + mirrored(path(ribbon("M16 -44Q38 -38 52 -20", 4.5), "#8a5a4a")) + group(toque(), x=-4, y=-54, turn=-6)
            + flower(17, WHITE, YELLOW, 50, -40) + flower(11, WHITE, YELLOW, 62, -22))


def open_hand(skin=_SKIN):
    fingers = "M-8 0L-21 -9M-6 -6L-11 -25M0 -8L-1 -29M5 -6L9 -26M8 -2L17 -18"
    dark = tone(skin, -.46)
    return stroke(fingers, dark, 11) + disc(14, dark) + stroke(fingers, tone(skin, .1), 7.5) + disc(12.2, tone(skin, .1))


def girl():
    """Waving, in a hat and apron; she is cut off 180 below her face."""
    def limb(line):
        return stroke(line, tone(_SKIN, -.46), 23) + stroke(line, _SKIN, 19)
    bangles = "".join(tube(f"M-12 {y}Q0 {y + 5} 12 {y}", colour, 3.4, 1) for y, colour in ((15, BRASS), (21, TEAL), (27, BRASS)))
    waving = limb("M52 94Q112 116 122 56") + group(open_hand(), bangles, x=124, y=40, turn=10)
    ladle = tube("M-92 160L-112 52", WOOD, 7) + group(solid(oval(17, 24), WOOD), ellipse(10, 16, hollow(WOOD)), x=-116, y=32, turn=-11)
    stirring = limb("M-52 94Q-70 158 -96 124") + ladle + solid(moved(oval(14, 13), -99, 120), _SKIN, 2, 0)
    sleeve = solid("M30 66Q58 68 76 90Q72 108 56 114L36 100Z", ROSE, 2, 0, stroke("M74 86Q70 106 52 112", YELLOW, 7))
    kurta = solid("M-18 60H18Q46 66 48 96L56 180H-56L-48 96Q-46 66 -18 60Z", ROSE, 2, 0)
    neck = path("M-13 46H13V64Q0 82 -13 64Z", tone(_SKIN, -.14)) + stroke("M-17 62Q0 88 17 62", YELLOW, 5)
    apron = (mirrored(stroke("M25 98L25 66", CREAM, 7))
             + solid("M-30 94Q0 100 30 94Q30 126 50 138L52 180H-52L-50 138Q-30 126 -30 94Z", "#fffaf0", 1.8, 0) + marigold(15, 0, 128))
    return waving + stirring + mirrored(sleeve) + kurta + neck + apron + group(mirrored(group(_plait(), x=-10, scale=.9)), _girl_head(), turn=5)


def elephant():
    """A calf with its trunk up; it is cut off 150 below its face."""
    flap = "M40 -36C76 -84 136 -62 128 -6C124 34 100 66 76 58Q52 52 40 26Z"
    ear = solid(flap, _HIDE, 2.2, 0, path(moved(flap, 18, 0, scale=.74), dome("#ffb3cb")))
    head = "M0 -62C44 -62 62 -34 62 -6C78 36 44 66 0 66C-44 66 -78 36 -62 -6C-62 -34 -44 -62 0 -62Z"
    trunk = "M-15 6C-16 30 6 38 32 38C72 38 100 14 102 -30Q92 -40 80 -32C76 0 56 14 32 14Q18 14 15 4"
    wrinkles = stroke("M-7 9Q0 5 7 8M-5 18Q2 13 10 15M76 -6Q84 0 92 0M66 8Q72 16 80 18", tone(_HIDE, -.25), 2)
    dots = "".join(disc(3, WHITE, x, 84 - abs(x) * .5) for x in range(-39, 40, 13))
    scarf = solid("M-54 44Q0 70 54 44Q50 76 0 100Q-50 76 -54 44Z", RED, 2, 0, dots)
    return (solid(moved(oval(78, 66), y=100), _HIDE, 2.2, 0) + scarf + mirrored(ear) + solid(head, _HIDE, 2.2, .4)
            + mirrored(ellipse(17, 12, glow("#ff6c8c", .8), 46, 16) + path(ribbon("M18 -34Q29 -42 40 -32", 3.4), tone(_HIDE, -.4)))
            + group(eyes(29, -1), y=-12) + group(laugh(), x=-3, y=33, turn=5, scale=(1.35, 1.2))
            + path(trunk, linear((0, tone(_HIDE, .2)), (.6, tone(_HIDE, .14)), (1, tone(_HIDE, -.04)))) + stroke(trunk, tone(_HIDE, -.46), 2.2)
            + wrinkles + group(ellipse(12, 5.5, "#ffb3cb", stroke=tone(_HIDE, -.46), stroke_width=2), x=91, y=-32, turn=6)
            + group(toque(), x=16, y=-54, turn=14, scale=.62))
