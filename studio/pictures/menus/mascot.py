"""Our mascot: a stacked tiffin box, with a spoon for a friend."""
from kit import *

_POSES = {"rest": "M58 8Q84 20 80 44", "wave": "M58 8Q92 6 96 -28", "cheer": "M58 4Q88 -4 98 -40", "offer": "M58 12Q80 30 104 14"}


def _tin(top, height, colour, pattern=""):
    """One tier, whose front bows towards us."""
    foot = top + height
    side = f"M-60 {top}Q0 {top + 16} 60 {top}V{foot - 8}Q60 {foot} 50 {foot + 2}Q0 {foot + 13} -50 {foot + 2}Q-60 {foot} -60 {foot - 8}Z"
    enamel = linear((0, colour), (.16, tone(colour, .42)), (.42, tone(colour, .08)), (.85, tone(colour, -.1)), (1, colour), to=(1, 0))
    return solid(side, colour, 2.2, 0, pattern, enamel) + tube(f"M-60 {top}Q0 {top + 16} 60 {top}", BRASS, 5, 1.4)


def _petals(y):
    return "".join(group(around(5, ellipse(1.9, 3, WHITE, y=-3.6)), disc(1.7, YELLOW), x=x, y=y + 7 * (1 - (x / 60) ** 2))
                   for x in range(-44, 45, 22))


def _arm(pose):
    x, y = trace(_POSES[pose])[-1]
    fingers = "M-4 0L-13 -3M-4 -4L-7 -15M1 -5L1 -17M5 -3L9 -14"
    hand = stroke(fingers, tone(BRASS, -.5), 9.5) + disc(11, tone(BRASS, -.5)) + stroke(fingers, WHITE, 6.2) + disc(9.3, WHITE)
    return tube(_POSES[pose], BRASS, 8, 1.6) + group(hand, x=x, y=y, turn={"rest": 180, "offer": 60}.get(pose, 10))


def tiffin(mood="grin", left=None, right=None, gaze=0):
    """About 130 wide and 210 high, centred on its face. `left` and `right` are the poses of its arms, if it shows them."""
    arms = (group(_arm(left), scale=(-1, 1)) if left else "") + (_arm(right) if right else "")
    lid = solid("M-60 -58C-56 -84 56 -84 60 -58Q0 -38 -60 -58Z", STEEL, 2.2, .9, fill=metal(STEEL))
    handle = tube("M-30 -72C-36 -122 36 -122 30 -72", BRASS, 8, 1.8)
    strap = tube("M30 -73Q64 -72 64 -50V56Q64 68 56 70", BRASS, 5, 1.5)
    return (arms + _tin(36, 34, PINK, _petals(54)) + _tin(-28, 66, "#dfe8f0") + _tin(-57, 30, TEAL, _petals(-41))
            + lid + tube("M-60 -57Q0 -41 60 -57", BRASS, 5, 1.4) + mirrored(strap) + handle
            + mirrored(disc(5.5, dome(BRASS), 30, -72, stroke=tone(BRASS, -.5), stroke_width=1.6)) + face(94, mood, y=14, gaze=gaze))


def spoon(mood="laugh"):
    """Upright, 60 wide and 170 high, centred on its neck."""
    outline = ("M0 -70C34 -70 38 -16 7 -2Q4 30 11 78C13 100 -13 100 -11 78Q-4 30 -7 -2C-38 -16 -34 -70 0 -70Z")
    bow = mirrored(solid("M0 6Q22 -10 20 7Q22 22 0 6Z", RED, 1.5, 0)) + disc(4.4, dome(RED), y=6, stroke=tone(RED, -.46), stroke_width=1.4)
    return solid(outline, "#dde6ef", 2.2, .9) + face(46, mood, y=-35) + bow
