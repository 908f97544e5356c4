"""What stalls are built of. `half` is half a part's width; roofs rise from y = 0, and counters hang from it."""
from kit import *

from ..menus.ornament import ROSE, bell, flower, garland, leaf, paisley

BAMBOO = "#dcb455"
STRAW = "#ecb94e"


def rectangle(left, top, right, bottom):
    return [(left, top), (right, top), (right, bottom), (left, bottom)]


def panel(shape, colour, inside=""):
    """A flat face, lit from above."""
    light = path(shape, linear((0, WHITE, .2), (.45, WHITE, 0), (.6, SHADOW, 0), (1, SHADOW, .2)))
    return path(shape, colour) + clipped(shape, inside) + light + stroke(shape, tone(colour, -.5), 1.8)


def beam(half, y, height, colour):
    profile = linear((0, tone(colour, .45)), (.45, colour), (1, tone(colour, -.22)))
    return box(-half, y, half * 2, height, min(4, height / 2), profile, stroke=tone(colour, -.5), stroke_width=1.5)


def spread(half, count):
    """The middles of `count` equal bays."""
    return [half * ((2 * i + 1) / count - 1) for i in range(count)]


def bulbs(points, radius=4):
    return "".join(disc(radius * 2.6, glow("#fff2a0", .8), x, y) + disc(radius, dome("#fff3b0"), x, y, stroke="#c98a20", stroke_width=.8)
                   for x, y in points)


def scallops(half, count, drop, *colours):
    w = half / count
    flap = f"M{-w:f} 0H{w:f}V{drop * .35:f}C{w:f} {drop * 1.2:f} {-w:f} {drop * 1.2:f} {-w:f} {drop * .35:f}Z"
    return "".join(group(panel(flap, colours[i % len(colours)]), x=x) for i, x in enumerate(spread(half, count)))


def awning(half, *colours):
    count, ridge = 13, half * .78
    stripes = "".join(path([(x * .78 - ridge / count, -74), (x * .78 + ridge / count, -74), (x + half / count, 0), (x - half / count, 0)], colours[i % 2])
                      for i, x in enumerate(spread(half, count)))
    finials = mirrored(solid(moved(oval(6.5, 8), ridge + 4, -77), BRASS, 1.4))
    return (panel([(-ridge, -74), (ridge, -74), (half, 0), (-half, 0)], colours[0], stripes) + beam(ridge + 4, -80, 8, WOOD) + finials
            + scallops(half, count, 20, *colours))


def pennant(colour):
    return tube("M0 0V-40", BRASS, 2.4, 1) + solid("M1 -40Q12 -42 24 -31Q12 -30 1 -22Z", colour, 1.3, 0)


def tent(half, colour, stripe):
    def peak(width):
        return f"M{-width:f} 0Q{-width * .9:f} -60 {-width * .45:f} -84Q0 -100 0 -150Q0 -100 {width * .45:f} -84Q{width * .9:f} -60 {width:f} 0Z"
    gores = "".join(path(peak(half * share), (stripe, colour)[i % 2]) for i, share in enumerate((.88, .76, .64, .52)))
    tassels = "".join(solid(moved("M0 0L4 11H-4Z", x, 19), YELLOW, 1, 0) for x in spread(half, 11))
    return (mirrored(group(pennant(SAFFRON), x=half - 27, y=-44)) + panel(peak(half), colour, gores) + tassels + scallops(half, 11, 21, ROSE, YELLOW)
            + beam(half + 1, -4, 7, BRASS))


def tiled_roof(half):
    tiles = "".join(group(scallops(half + 12 * (row % 2), 16 + row % 2, 23, tone("#dd6234", .1), "#dd6234", tone("#dd6234", -.06)), y=-12 - row * 16)
                    for row in range(6))
    slope = f"M{-half} 0Q{-half + 36} -30 {-half + 52} -88H{half - 52}Q{half - 36} -30 {half} 0Z"
    horns = mirrored(solid(f"M{half - 66} -90Q{half - 46} -94 {half - 44} -112Q{half - 30} -88 {half - 52} -80Z", BRASS, 1.4))
    leaves = "".join(leaf(22 + i % 2 * 5, tone(GREEN, -.14 * (i % 2)), x, 2) for i, x in enumerate(spread(half - 8, 29)))
    return leaves + panel(slope, "#c94e28", tiles) + beam(half - 50, -93, 10, "#b8431f") + horns + beam(half, -3, 9, "#8a4a24")


def thatch(half):
    def tier(width, y):
        fringe = [(x, y + (rng.uniform(6, 13) if i % 2 else rng.uniform(-2, 3))) for i, x in enumerate(spread(width, 45))]
        straws = "".join(stroke(f"M{x * .8:.1f} {y - rng.uniform(24, 44):.1f}L{x:.1f} {y + 8}", tone(STRAW, rng.choice((-.25, .45))), 1.2, .7)
                         for x in spread(width, 70))
        return panel([(width * .76, y - 44), (-width * .76, y - 44), (-width, y + 4), *fringe, (width, y + 4)], STRAW, straws)
    return tier(half, 4) + tier(half * .87, -28) + tier(half * .74, -60)


def barrel_roof(half, colour, stripe):
    hood = f"M{-half} 0C{-half} -80 {-half + 40} -96 0 -100C{half - 40} -96 {half} -80 {half} 0Z"
    bands = "".join(path(moved(hood, scale=(share, 1)), (stripe, colour)[i % 2]) for i, share in enumerate((.88, .76, .64, .52)))
    return panel(hood, colour, bands) + scallops(half, 17, 17, stripe, colour) + beam(half + 2, -7, 11, RED) + bulbs([(x, -1.5) for x in spread(half, 17)], 3.2)


def tin_roof(half, colour):
    ribs = "".join(stroke(f"M{x * .9:.1f} -70L{x:.1f} 4", tone(colour, .4 if i % 2 else -.2), 3.5) for i, x in enumerate(spread(half, 44)))
    flags = "".join(panel(moved("M-12 0H12L0 22Z", x, 3), (RED, YELLOW, WHITE, ROSE)[i % 4]) for i, x in enumerate(spread(half - 4, 13)))
    whirl = "".join(path(moved("M0 0V-20Q15 -14 0 0Z", turn=60 * i), (RED, YELLOW, ROSE)[i % 3], stroke=INK, stroke_width=.8) for i in range(6))
    pinwheels = mirrored(group(tube("M0 0V40", WOOD, 2.4, 1), whirl, disc(3, WHITE), x=half - 28, y=-100))
    return pinwheels + flags + panel([(-half * .9, -66), (half * .9, -66), (half, 2), (-half, 2)], colour, ribs) + beam(half, -3, 8, YELLOW)


def domed_roof(half, colour):
    onion = solid("M-20 0C-36 -24 -8 -32 0 -46C8 -32 36 -24 20 0Z", YELLOW, 1.6)
    kiosk = (tube("M0 -66V-82", BRASS, 2, .8) + panel(rectangle(-19, -26, 19, 0), colour, mirrored(path("M3 0V-14Q9 -25 15 -14V0Z", tone(colour, -.45))))
             + group(onion, y=-28) + beam(26, -31, 6, CREAM))
    frieze = "".join(flower(10, CREAM, YELLOW, x, -24) for x in spread(half - 12, 13))
    return (mirrored(group(kiosk, x=half - 34, y=-48)) + panel(rectangle(12 - half, -46, half - 12, 0), colour, frieze)
            + beam(half - 6, -51, 8, CREAM) + beam(half, -5, 10, CREAM))


def pole(height, colour):
    return tube(f"M0 0V{-height}", colour, 9, 1.4)


def bamboo(height):
    return pole(height, BAMBOO) + "".join(beam(6.5, -y, 3.5, tone(BAMBOO, -.15)) for y in range(rng.randrange(12, 30), height, 30))


def candy_pole(height, colour):
    twists = "".join(stroke(f"M-8 {-y}l16 -10", colour, 6) for y in range(0, height, 18))
    return panel(rectangle(-5.5, -height, 5.5, 0), CREAM, twists)


def pillar(height, colour):
    collars = "".join(beam(width, y, 7, BRASS) for width, y in ((11, -7), (9, -22), (9, 34 - height), (12, 22 - height)))
    return box(-7, -height, 14, height, 0, metal(colour), stroke=tone(colour, -.5), stroke_width=1.5) + collars


def curtain(height, colour):
    """Tied back to the right-hand post."""
    folds = stroke(f"M-26 {-height}Q-20 -80 0 -52M-10 {-height}Q-8 -80 3 -52M0 -46L-6 0", tone(colour, -.25), 1.6)
    return panel(f"M8 {-height}H-44Q-38 -76 -6 -50Q-16 -24 -14 0H8Z", colour, folds) + group(beam(9, -54, 7, BRASS), x=1)


def marigold_pole(height):
    return pole(height, WOOD) + garland(f"M0 -8V{-height}", 8)


def brick_front(half, height):
    bricks = "".join(box(x - 19 + row % 2 * 20, row * 17 + 2, 37, 14.5, 3, tone("#d9603a", rng.uniform(-.08, .16)))
                     for row in range(height // 17 + 1) for x in range(-half, half + 20, 40))
    swags = "".join(garland(f"M{x - half / 3:f} 6Q{x:f} 58 {x + half / 3:f} 6", 7) for x in spread(half, 3))
    return panel(rectangle(-half, 0, half, height), "#f3d2a4", bricks) + swags


def draped_front(half, height, colour):
    prints = "".join(group(paisley(YELLOW, ROSE), x=x, y=height * .58, scale=(.55, .62)) for x in spread(half, 9))
    swags = scallops(half, 5, 30, ROSE) + "".join(group(bell(0, 0), x=x, y=14, scale=.45) for x in spread(half * .8, 4))
    return panel(rectangle(-half, 0, half, height), colour, prints + beam(half, height - 10, 10, BRASS)) + swags


def kolam_front(half, height, colour):
    kolam = around(8, stroke("M0 0C-13 -14 -6 -24 0 -24C6 -24 13 -14 0 0", CREAM, 1.5) + disc(1.7, YELLOW, y=-17))
    bays = "".join(box(x - 31, 12, 62, height - 22, 8, tone(colour, -.2), stroke=YELLOW, stroke_width=1.6) + group(kolam, x=x, y=height / 2 + 1, scale=(.8, .88))
                   for x in spread(half - 4, 5))
    return panel(rectangle(-half, 0, half, height), colour, bays)


def bamboo_front(half, height):
    return ("".join(group(bamboo(height - 6), x=x, y=height - 4) for x in spread(half, 25))
            + "".join(leaf(46 + i % 2 * 10, tone(GREEN, -.16 * (i % 2)), x, 0) for i, x in enumerate(spread(half, 15))) + beam(half + 4, height - 20, 7, CLAY))


def wheel(radius, colour):
    return (around(12, stroke(f"M0 0V{radius}", CREAM, 2)) + ring(radius, tone(IRON, -.3), 7) + ring(radius - 4, colour, 4)
            + solid(oval(radius * .22), BRASS, 1.3))


def cart_front(half, height, colour):
    flowers = "".join(flower(13, (YELLOW, CREAM)[i % 2], RED, x, 28) for i, x in enumerate(spread(half - 6, 9)))
    wheels = mirrored(group(wheel(30, RED), x=half * .6, y=height - 33, scale=(.88, 1)))
    return panel(rectangle(-half, 0, half, height - 26), colour, flowers) + beam(half + 6, height - 32, 8, RED) + wheels


def painted_front(half, height, colour):
    """Gay as the tailboard of a lorry."""
    teeth = "".join(path(moved("M-9 0H9L0 -12Z", x, height), (RED, GREEN)[i % 2]) for i, x in enumerate(spread(half, 17)))
    lotus = "".join(group(solid("M0 0Q-9 -12 0 -26Q9 -12 0 0Z", tone(ROSE, .3 - abs(turn) / 200), 1, 0), turn=turn) for turn in (-70, 70, -35, 35, 0))
    return panel(rectangle(-half, 0, half, height), colour, teeth + "".join(group(lotus, x=x, y=height * .66) for x in spread(half, 5)))


def showcase_front(half, height, colour):
    sweets = ("#ffae2a", "#fff6e0", "#9ed866", "#a8481e", "#ff9cc0")
    def tray(x, y, sweet):
        return "".join(disc(6.2, dome(sweet), x + dx, y - dy, stroke=tone(sweet, -.4), stroke_width=.9)
                       for dx, dy in ((-18, 6), (-6, 6), (6, 6), (18, 6), (-12, 15), (0, 15), (12, 15)))
    shelves = "".join("".join(tray(x, y, sweets[(i + row * 2) % 5]) for i, x in enumerate(spread(half - 14, 5))) + beam(half, y, 3, STEEL)
                      for row, y in enumerate((height * .46, height - 15)))
    gleams = stroke(f"M-70 0l-40 {height}M90 0l-40 {height}", WHITE, 14, .3)
    return panel(rectangle(-half, 0, half, height), colour) + panel(rectangle(11 - half, 11, half - 11, height - 11), GLASS, shelves + gleams)
