"""Festival decorations that several screens hang up."""
import math

from kit import *

ROSE = "#f2517f"
PLUM = "#8e1f63"
LEAF = "#3fa63c"


def along(line, gap):
    """Points on a line, `gap` apart."""
    points = trace(line, 120)
    chosen = points[:1]
    for point in points:
        if math.dist(point, chosen[-1]) >= gap:
            chosen.append(point)
    return chosen


def garland(line, radius=11):
    colours = (SAFFRON, SAFFRON, "#ff7a1a", YELLOW, YELLOW)
    return "".join(marigold(radius, x, y, colours[i % len(colours)]) for i, (x, y) in enumerate(along(line, radius * 1.35)))


def leaf(length, colour=LEAF, x=0, y=0, turn=0):
    """A mango leaf that hangs from (x, y)."""
    blade = moved("M0 0C24 20 20 66 0 100C-20 66 -24 20 0 0Z", scale=length / 100)
    return group(solid(blade, colour, 1.3, 0), stroke(f"M0 2V{length * .8}", tone(colour, .45), length * .03), x=x, y=y, turn=turn)


def bell(x, y):
    cup = "M0 0C12 0 11 14 13 20Q14 24 18 27Q0 33 -18 27Q-14 24 -13 20C-11 14 -12 0 0 0Z"
    return group(disc(4.5, tone(BRASS, -.25), y=31), solid(cup, BRASS, 1.5, 0, fill=metal(BRASS)), x=x, y=y)


def toran(width, swags, drop=46):
    """The string of leaves and marigolds over a doorway, from (0, 0) to the right."""
    span = width / swags
    leaves = "".join(leaf(50 + 8 * (i % 2), tone(LEAF, .14 * (i % 2)), x, -4, rng.uniform(-6, 6)) for i, x in enumerate(range(0, width + 20, 20)))
    flowers = "".join(garland(f"M{i * span} 2Q{(i + .5) * span} {drop * 2} {(i + 1) * span} 2") for i in range(swags))
    return leaves + flowers + "".join(marigold(17, i * span, 8, RED) for i in range(swags + 1))


def paisley(colour, heart):
    outline = "M0 20C-20 20 -22 -6 -4 -13Q8 -18 5 -28C24 -16 24 20 0 20Z"
    return path(outline, colour) + path(moved(outline, 0, 2, scale=.58), heart) + disc(3, colour, y=6)


def flower(radius, colour, heart, x=0, y=0):
    """Flat, as printed on cloth."""
    return group(around(8, path("M0 -3Q4.4 -7 0 -12Q-4.4 -7 0 -3Z", colour)), disc(2.6, heart), x=x, y=y, scale=radius / 12)


def sunburst(radius, count, colour, opacity):
    """Rays that fade away before `radius`."""
    fade = define("radialGradient", el("stop", offset=.15, stop_color=colour, stop_opacity=opacity)
                  + el("stop", offset=1, stop_color=colour, stop_opacity=0), gradientUnits="userSpaceOnUse", cx=0, cy=0, r=radius)
    return around(count, path([(0, 0), polar(radius, -90 / count), polar(radius, 90 / count)], fade))


def candy(text, size, colour, x=0, y=0, turn=0):
    """Plump lettering with depth, for titles."""
    dark = tone(colour, -.56)

    def layer(fill, outline, edge, drop=0):
        return lettering(text, size, fill, outline, y=size * drop, edge=edge)
    depths = (0, .02, .04, .06)
    top = linear((0, tone(colour, .55)), (.45, tone(colour, .1)), (1, tone(colour, -.06)))
    return group(*(layer(CREAM, CREAM, .145, drop) for drop in depths), *(layer(dark, dark, .085, drop) for drop in depths),
                 layer(colour, tone(colour, -.26), .04, .05), layer(colour, tone(colour, -.26), .04, .025),
                 group(layer(top, top, .035), filter=puff(size * .035, tone(colour, -.3), .6, .95)), x=x, y=y, turn=turn)
