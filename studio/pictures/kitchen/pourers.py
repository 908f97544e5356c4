"""The jug, the bottles and their streams, each drawn from its upper left corner.

A pourer is tipped 80° to the left. Whatever must lie level then is drawn turned by TIP.
"""
from kit import *

TIP = 80
JUG_WATER = "#55c2f7"
SPOUT = (24, 30)
GLASS_EDGE = "#4f86a3"


def glassware(shape, contents):
    sides = linear((0, WHITE, .45), (.25, WHITE, 0), (.75, SHADOW, 0), (1, "#35607a", .25), to=(1, 0))
    return (group(path(shape, "#e6f6fc"), filter=shadow(3), opacity=.8) + clipped(shape, contents, stroke(shape, "#f0fbff", 9, .75))
            + path(shape, sides, stroke=GLASS_EDGE, stroke_width=2.4))


def level(colour, x, y, turn=0):
    """Liquid whose surface passes through (x, y)."""
    body = box(-300, 0, 600, 230, 0, linear((0, tone(colour, .2)), (.5, colour), (1, tone(colour, -.16))))
    return group(body, box(-300, -3, 600, 7, 0, tone(colour, .6)), x=x, y=y, turn=turn)


def highlight(line, width):
    return path(ribbon(line, width), WHITE, opacity=.8)


def jug(state):
    """Drawn smaller than its canvas about the spout, so that tipped over a pan its handle stays on the screen."""
    return group(group(full_size_jug(state), x=-SPOUT[0], y=-SPOUT[1]), x=SPOUT[0], y=SPOUT[1], scale=.78)


def full_size_jug(state):
    body = "M22 28Q44 24 62 32H140Q134 62 140 92C160 140 162 200 150 240Q145 260 122 260H66Q43 260 38 240C26 200 28 140 48 94Q54 58 22 28Z"
    water_in = level(JUG_WATER, 60, 36, TIP) if state == "pouring" else level(JUG_WATER, 0, 96)
    fizz = group(bubbles(9, 44, "#dff5ff", 5), x=80, y=200) if state != "pouring" else ""
    lid = solid(moved(oval(11, 9), 100, 13), BLUE) + solid("M56 34Q56 17 100 17Q144 17 144 34Z", BLUE)
    return (group(tube("M138 62C198 50 200 150 152 186", BLUE, 15), filter=shadow(3)) + glassware(body, water_in + fizz)
            + highlight("M56 112Q38 170 50 236", 10) + face(74, "laugh" if state == "pouring" else "smile", 96, 150)
            + lettering("Water", 29, WHITE, "#1668a8", x=95, y=218)
            + (lid if state == "shut" else ellipse(40, 5, "#c2e6f5", 100, 32, stroke=GLASS_EDGE, stroke_width=2)))


def sunflower():
    return around(12, ellipse(4.5, 9, YELLOW, y=-17, stroke="#d98a0c", stroke_width=1)) + disc(13.5, dome("#c9822e")) + face(22, "smile", y=.5)


def oil_bottle(state):
    body = "M51 10H79V62C80 92 118 100 118 140V280Q118 302 96 302H34Q12 302 12 280V140C12 100 50 92 51 62Z"
    oil_in = level(OIL, 62, 10, TIP) if state == "pouring" else level(OIL, 0, 104)
    paper = solid("M12 160Q65 170 118 160V264Q65 276 12 264Z", GREEN, 1.8, 0, stroke("M12 167Q65 177 118 167M12 257Q65 269 118 257", CREAM, 2))
    ridges = "".join(box(x, 4, 1.4, 30, 0, SHADOW, opacity=.22) for x in range(50, 84, 6))
    top = solid(moved(slab(42, 30, 6), 65, 18), RED, inside=ridges) if state == "shut" else solid(moved(slab(36, 9, 4), 65, 11), GLASS, 1.8)
    return (glassware(body, oil_in) + highlight("M46 98Q22 116 23 156", 8) + paper + group(sunflower(), x=65, y=202)
            + lettering("Oil", 34, WHITE, tone(GREEN, -.6), x=65, y=243) + top)


def dairy_bottle(word, colour, filling, capped):
    body = "M44 10H86V30C88 52 116 58 116 92V172Q116 193 95 193H35Q14 193 14 172V92C14 58 42 52 44 30Z"
    band = solid("M14 132Q65 141 116 132V170Q65 181 14 170Z", colour, 1.8, 0)
    top = solid(moved(slab(56, 20, 6), 65, 13), colour) if capped else solid(moved(slab(52, 10, 5), 65, 11), GLASS, 1.8)
    return (glassware(body, box(0, 26, 130, 174, 0, dome(filling))) + highlight("M42 56Q22 74 24 124", 7) + face(66, "grin", 66, 98) + band
            + lettering(word, 29, WHITE, tone(colour, -.6), 88, 65, 156) + top)


def stream(colour, course, width, beat):
    """A rope of liquid along a curve; its swellings move down by half a step on the second beat."""
    line = trace(course, 40)
    left, right = [], []
    for i, (x, y) in enumerate(line):
        nx, ny = normal(line[max(i - 1, 0)], line[min(i + 1, 40)])
        half = width / 2 * (1 - i / 130) * (1 + .16 * polar(1, i * 24 + beat * 180)[0] * i / 40)
        left.append((x + nx * half, y + ny * half))
        right.append((x - nx * half, y - ny * half))
    x, y = line[-1]
    drops = "".join(solid(moved(oval(r, r * 1.3), x + a * (1 - 2 * beat), y + b), colour, .8) for a, b, r in ((-11, -10, 2.4), (10, -17, 1.9), (8, -5, 1.5)))
    gleams = "".join(highlight(moved(line[i:i + 10], -width * .14), width * .22) for i in range(3 + 6 * beat, 30, 13))
    return (path(left + right[::-1], colour, stroke=tone(colour, -.3), stroke_width=1.2) + gleams
            + ellipse(11 + beat * 1.5, 4.5, tone(colour, .2), x, y, stroke=tone(colour, -.25), stroke_width=1) + drops)


def from_corner(width, height, draw):
    return picture(width, height, draw, (0, height), seed="pourers")


# Each stream starts where the tipped bottle's lower lip lies on the stream's canvas.
OIL_COURSE = "M56 27C30 30 24 60 23 163"
MILK_COURSE = "M32 11C17 14 18 60 19 233"

RECIPES = {
    "water1.png": from_corner(200, 270, lambda: jug("shut")),
    "water2.png": from_corner(200, 270, lambda: jug("open")),
    "water3.png": from_corner(200, 270, lambda: jug("pouring")),
    "oil_1.png": from_corner(130, 310, lambda: oil_bottle("shut")),
    "oil_2.png": from_corner(130, 310, lambda: oil_bottle("open")),
    "oil_3.png": from_corner(130, 310, lambda: oil_bottle("pouring")),
    "oil_ani1.png": from_corner(60, 170, lambda: stream(OIL, OIL_COURSE, 14, 0)),
    "oil_ani2.png": from_corner(60, 170, lambda: stream(OIL, OIL_COURSE, 14, 1)),
    "milk_1.png": from_corner(130, 200, lambda: dairy_bottle("Milk", BLUE, MILK, capped=False)),
    "cream_1.png": from_corner(130, 200, lambda: dairy_bottle("Cream", PINK, "#fff2cf", capped=True)),
    "cream_2.png": from_corner(130, 200, lambda: dairy_bottle("Cream", PINK, "#fff2cf", capped=False)),
    "milk_ani1.png": from_corner(50, 240, lambda: stream(MILK, MILK_COURSE, 17, 0)),
    "milk_ani2.png": from_corner(50, 240, lambda: stream(MILK, MILK_COURSE, 17, 1)),
}
