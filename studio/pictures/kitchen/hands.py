"""The hand that points the way, and the hand that rolls balls of dough."""
import math

from kit import *

from .decor import MADDER, petal, printed_border

SKIN = "#eeb07c"
CREASE = "#a8602e"
HENNA = "#a8431c"
OUTLINE = "#54407a"


# The glove is drawn as the hint shows it: pointing down and to the right, seen from the thumb's side, so
# that it stays narrow. Its fingertip ends low and to the left, clear of a name tag on the bowl beside it.
TIP = (-7.6, 70.4)
FINGER = ((-29, 14), (-11, 61.5), 9.5)  # knuckle, middle of the tip, half the finger's width
THUMB = ((-21, -20), (-23, 6), 6.5)
# The back of the hand, down its left side the curled fingers, and the root of the pointing finger.
BACK = ("M-44 -45C-48 -38 -49 -29 -48 -21C-52.5 -18 -52.5 -5 -47 -3C-51.5 0 -51.5 12 -45 14C-49 18 -46 29 -36 27"
        "L-17 13C-12 2 -11 -22 -14 -45Z")


def capsule(start, end, half):
    """A rod with round ends, as points."""
    (ax, ay), (bx, by) = start, end
    heading = math.degrees(math.atan2(by - ay, bx - ax))
    return ([(bx + x, by + y) for x, y in (polar(half, heading - 90 + i * 15) for i in range(13))]
            + [(ax + x, ay + y) for x, y in (polar(half, heading + 90 + i * 15) for i in range(13))])


def glove(turn=0):
    """A white glove about its fingertip, turned before it is lit, so that its light still comes from the upper left."""
    def place(shape):
        return moved(moved(shape, -TIP[0], -TIP[1]), turn=turn)

    def part(shape):
        points = place(shape)
        return group(path(points, WHITE), filter=puff(5, "#7f78c4", .5)) + stroke(points, OUTLINE, 3)

    stitches = "".join(stroke(place(line), "#9a8cb0", 2) for line in ("M-40 -37C-43 -28 -43 -18 -41 -9", "M-32 -37C-34 -29 -34 -21 -32 -13"))
    cuff = solid(place(moved(slab(43, 18, 8), -30, -53)), tone(PINK, -.14), 2.6)
    return group(part(capsule(*FINGER)), part(BACK), stitches, part(capsule(*THUMB)), cuff, filter=shadow(3, .45))


def pointing():
    """The hint, upside down as the screens turn it. It is a little shorter than the tapping glove: pointing at a jar
    that stands at the top of the screen, its cuff still ends below the edge. Its fingertip keeps clear of the canvas."""
    return group(group(glove(), x=TIP[0], y=TIP[1] - 3, scale=.9), turn=180)


def tapping(pressed):
    ripples = ring(15, WHITE, 4) + ring(25, YELLOW, 4) + disc(15, YELLOW, opacity=.6) if pressed else ""
    return ripples + group(glove(turn=173), x=-3 if pressed else 4, y=-6 if pressed else 4, scale=.84 if pressed else .9)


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
    "Indication_Hand.png": picture(110, 150, pointing),
    "Indication_Hand_Anim_1.png": picture(140, 170, lambda: tapping(pressed=False), FINGERTIP),
    "Indication_Hand_Anim_2.png": picture(140, 170, lambda: tapping(pressed=True), FINGERTIP),
    "Roll_hand.png": picture(360, 620, rolling, (100, 510)),
}
