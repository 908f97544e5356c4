"""Pans, bowls and plates about the origin, from above and from the front."""
from .colour import COPPER, CREAM, IRON, SHADOW, STEEL, WHITE, tone
from .light import blur, dome, glint, glow, ground_shadow, hollow, linear, metal, radial, shadow, solid, tube
from .shapes import coil, moved, oval, polar, ribbon
from .svg import around, clipped, disc, ellipse, group, mirrored, path, ring, stroke

BANANA_LEAF = "#56b238"


def sheen(radius, opacity=.2):
    """The two fans of light on spun metal."""
    fans = around(2, path([(0, 0), polar(radius * 2, 218), polar(radius * 2, 246)], WHITE))
    return clipped(oval(radius), group(fans, filter=blur(radius * .05), opacity=opacity))


def vessel(radius, colour, rim=14, inside=None, floor=.74, polished=False, lift=6):
    """From above: a rim, a sloping wall, and a floor that takes up the share `floor` of the opening."""
    inside, opening, middle = inside or colour, radius - rim, radius - rim / 2
    wall = linear((0, tone(inside, -.3)), (.5, tone(inside, -.06)), (1, tone(inside, .24)), to=(.8, 1))
    edge = disc(radius, metal(colour, (1, 1)) if polished else dome(colour), stroke=tone(colour, -.5), stroke_width=2.2)
    return (group(edge, filter=shadow(lift) if lift else None) + ring(radius - 2.4, tone(colour, .5), 1.2, .6)
            + disc(opening, wall, stroke=tone(colour, -.4), stroke_width=1.8)
            + disc(opening * floor, hollow(inside), stroke=tone(inside, .2), stroke_width=1.2, stroke_opacity=.5)
            + (sheen(opening) if polished else "") + disc(opening, radial((.84, SHADOW, 0), (1, SHADOW, .22), at=(.53, .54), r=.54))
            + path(ribbon(coil(middle, middle, 196, 66), rim * .36), WHITE, opacity=.8)
            + path(ribbon(coil(middle, middle, 22, 36), rim * .24), WHITE, opacity=.4))


def painted_rim(radius, count, size=1, colour=WHITE):
    """A border of petals and dots."""
    petal = group(path("M-5 0Q0 -4.6 5 0Q0 4.6 -5 0Z", colour), y=-radius, scale=size)
    return group(around(count, petal), around(count, disc(1.7 * size, colour, y=-radius), 180 / count), opacity=.85)


def china_bowl(radius, colour, rim=15, inside=CREAM, lift=4):
    return vessel(radius, colour, rim, inside, .66, lift=lift) + painted_rim(radius - rim / 2, round(radius * 2.7 / rim), rim / 15)


def thali(radius, colour=STEEL, lift=6):
    """A metal plate; a small one is a katori."""
    return (vessel(radius, colour, 5 + radius * .04, tone(colour, .25), .88, True, lift)
            + "".join(ring(radius * share, tone(colour, -.15), .8, .4) for share in (.3, .56, .6)))


def kadai(radius=172, colour=COPPER, inside=IRON):
    """Its two handles reach a fifth of the radius beyond the rim."""
    handle = tube("M160 -48C216 -54 216 54 160 48", "#eab638", 12)
    rivets = mirrored("".join(disc(4, dome(tone(inside, .35)), 148, y, stroke=tone(inside, -.4), stroke_width=1) for y in (-34, 34)))
    dents = around(44, disc(3.4, glow(tone(colour, .6), .7), y=-164.5))
    return group(group(handle, group(handle, turn=180), filter=shadow(4)), vessel(172, colour, 15, inside, .7, True, 3), dents, rivets,
                 scale=radius / 172)


def bowl_front(radius, depth, colour, contents="", tilt=.36, polished=False, inside=None, pattern=""):
    """From the front, about the middle of its mouth. `contents` may rise above the mouth; `pattern` is painted on the side."""
    mouth, rim = radius * tilt, 2.5 + radius * .045
    side = moved("M-100 0C-100 52 -74 100 0 100C74 100 100 52 100 0Z", scale=(radius / 100, (depth + mouth * .5) / 100))
    base = depth + mouth * .5
    shading = path(side, linear((.3, SHADOW, 0), (1, SHADOW, .26))) + ellipse(radius, mouth, SHADOW, y=rim * 1.3, opacity=.2)
    room = f"M{-radius + rim} 0A{radius - rim} {mouth - rim * .6} 0 0 0 {radius - rim} 0V{-radius * 3}H{-radius + rim}Z"
    inside = inside or colour
    return (ground_shadow(radius * .95, mouth * .7, radius * .1, base - mouth * .12)
            + ellipse(radius * .46, mouth * .42, tone(colour, -.2), y=base - mouth * .24, stroke=tone(colour, -.5), stroke_width=2)
            + solid(side, colour, 2, 0, pattern + shading, metal(colour) if polished else None)
            + path(moved(ribbon("M-86 34Q-78 66 -54 80", 6), scale=(radius / 100, base / 100)), WHITE, opacity=.55)
            + ellipse(radius, mouth, metal(tone(colour, .2)) if polished else dome(tone(colour, .2)), stroke=tone(colour, -.5), stroke_width=2)
            + ellipse(radius - rim, mouth - rim * .6, linear((0, tone(inside, -.3)), (1, tone(inside, .15)), to=(1, .4)),
                      stroke=tone(colour, -.35), stroke_width=1.2)
            + clipped(room, contents) + glint(-radius * .5, mouth * .866 - rim * .3, radius * .14, rim * .2, 12 * tilt / .36))


def plate_front(radius, colour=STEEL, tilt=.5, polished=True):
    """A plate or thali on the table, about the middle of its floor."""
    thickness = 4 + radius * .035
    return (ground_shadow(radius * 1.06, radius * tilt * 1.06, radius * .015, thickness * 1.7)
            + ellipse(radius * .985, radius * tilt, metal(tone(colour, -.14)), y=thickness, stroke=tone(colour, -.5), stroke_width=2)
            + group(vessel(radius, colour, 5 + radius * .04, tone(colour, .3), .88, polished, 0), scale=(1, tilt)))


def banana_leaf(shape):
    """A piece of leaf cut to any outline, its midrib along y = 0."""
    veins = "".join(stroke(f"M{x + 50} -300Q{x + 30} -60 {x} 0Q{x + 30} 60 {x + 50} 300", tone(BANANA_LEAF, .3 if x % 3 else -.2), 1.1, .5)
                    for x in range(-460, 460, 8))
    return solid(shape, BANANA_LEAF, 2, .3, veins + tube("M-500 0H500", "#a5d968", 4, .5))
