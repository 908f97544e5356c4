"""The hand that points the way, and the hand that rolls balls of dough."""
from kit import *

from .decor import MADDER, petal, printed_border

SKIN = "#eeb07c"
CREASE = "#a8602e"
HENNA = "#a8431c"


def pointing():
    """A white glove, about its fingertip."""
    glove = ("M-11 12C-11 -4 11 -4 11 12V44C14 34 29 36 29 48C33 40 46 43 45 55C51 49 60 53 59 64C60 86 56 98 46 110H2"
             "C-10 100 -22 86 -31 70C-36 58 -22 52 -11 70Z")
    creases = stroke("M11 44V60M29 48V63M45 55V66M-11 70V78M12 80L14 96M25 80V96M38 80L36 96", "#9a8cb0", 2)
    return group(group(path(glove, WHITE), filter=puff(6, "#7f78c4", .5)), creases, stroke(glove, "#54407a", 3),
                 solid(moved(slab(58, 20, 8), 24, 116), tone(PINK, -.14), 2.6), filter=shadow(3, .45))


def tapping(pressed):
    ripples = ring(15, WHITE, 4) + ring(25, YELLOW, 4) + disc(15, YELLOW, opacity=.6) if pressed else ""
    return ripples + group(pointing(), x=-3 if pressed else 4, y=-6 if pressed else 4, turn=-28, scale=.84 if pressed else .9)


def bangle(y, colour):
    line = f"M-44 {y}Q0 {y + 20} 44 {y}"
    return tube(line, colour, 7, 1.2) + stroke(line, CREAM, 2.4, stroke_dasharray="0 9")


def rolling():
    """The back of a right hand, about its palm, with henna and bangles."""
    hand = ("M-39 84C-52 68 -72 44 -84 14C-92 -10 -68 -16 -60 4Q-54 18 -47 20L-51 -70C-51 -92 -26 -92 -25 -70"
            "L-24 -88C-23 -110 2 -110 2 -88L3 -78C5 -100 29 -98 28 -76L28 -54C32 -74 53 -70 51 -50"
            "C52 0 56 44 39 86C42 160 58 260 66 560H-66C-58 260 -42 160 -39 84Z")
    fingers = stroke("M-25 -70L-23 -24M2.5 -82L2 -26M28 -60L26 -22", CREASE, 2.2)
    nails = "".join(solid(moved(slab(13, 16, 6), x, y, turn), "#ffd3c2", .9, .6) for x, y, turn in (
        (-38, -73, 0), (-11, -91, 0), (16, -80, 2), (40, -56, 5), (-74, 6, -22)))
    henna = group(disc(5, HENNA), around(10, petal(14, 7, HENNA, 8)), around(20, disc(1.6, HENNA, y=-27)), y=24, opacity=.8)
    dots = "".join(disc(1.8, HENNA, x, y + step, opacity=.8) for x, y in ((-37, -52), (-11, -62), (15, -56), (39, -38)) for step in (0, 8, 16))
    sleeve = solid("M-62 236Q0 256 62 236L84 580H-84Z", MADDER, 2.2, 0, group(printed_border(180, TEAL), x=-90, y=264))
    skin = group(path(hand, SKIN), filter=puff(10, "#a8501c", .5, .35)) + stroke(hand, tone(CREASE, -.15), 2.4)
    bangles = "".join(bangle(96 + i * 10, colour) for i, colour in enumerate((BRASS, RED, GREEN, BRASS)))
    return group(group(skin, fingers, nails, henna, dots, bangles, sleeve, turn=-12), filter=shadow(5))


FINGERTIP = (36, 128)

RECIPES = {
    "Indication_Hand.png": picture(110, 150, pointing, (41, 143)),
    "Indication_Hand_Anim_1.png": picture(140, 170, lambda: tapping(pressed=False), FINGERTIP),
    "Indication_Hand_Anim_2.png": picture(140, 170, lambda: tapping(pressed=True), FINGERTIP),
    "Roll_hand.png": picture(360, 620, rolling, (100, 510)),
}
