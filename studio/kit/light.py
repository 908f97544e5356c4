"""Light and materials. The sun is at the upper left, and everything casts a soft warm shadow."""
import itertools
import math

from .colour import SHADOW, WHITE, tone
from .recipe import rng
from .shapes import girth, moved, outward_normals, ribbon, trace
from .svg import clipped, define, el, ellipse, group, path, path_data, stroke

TO_THE_SUN = (-.6, -.8)


def _stops(stops):
    return "".join(el("stop", offset=at, stop_color=colour, stop_opacity=opacity[0] if opacity else None)
                   for at, colour, *opacity in stops)


def radial(*stops, at=(.5, .5), r=.5):
    """Each stop is (offset, colour) or (offset, colour, opacity)."""
    return define("radialGradient", _stops(stops), cx=at[0], cy=at[1], r=r)


def linear(*stops, to=(0, 1)):
    return define("linearGradient", _stops(stops), x1=0, y1=0, x2=to[0], y2=to[1])


def dome(colour):
    return radial((0, tone(colour, .38)), (.5, colour), (1, tone(colour, -.16)), at=(.36, .28), r=.82)


def hollow(colour):
    return radial((0, tone(colour, .16)), (.68, colour), (1, tone(colour, -.26)), at=(.56, .58), r=.62)


def glow(colour, opacity=1):
    """Fades to nothing at the edge: far cheaper than a blur."""
    return radial((0, colour, opacity), (.45, colour, opacity * .65), (.8, colour, opacity * .14), (1, colour, 0))


def metal(colour, to=(1, 0)):
    """The bands of light on a polished cylinder or rim."""
    bands = ((0, -.14), (.1, .25), (.22, .78), (.34, .2), (.56, -.08), (.76, -.26), (.9, .22), (1, -.2))
    return linear(*((at, tone(colour, amount)) for at, amount in bands), to=to)


def effect(body, margin=.4):
    """A filter. Each use costs a pass over the whole canvas: filter groups, not single grains."""
    return define("filter", body, x=-margin, y=-margin, width=1 + 2 * margin, height=1 + 2 * margin,
                  color_interpolation_filters="sRGB")


def blur(radius):
    return effect(f'<feGaussianBlur stdDeviation="{radius}"/>', .8)


def shadow(distance, opacity=.38):
    """Needs about 2.5 times `distance` of room. Spelled out, as librsvg 2.54 drops whatever uses feDropShadow."""
    return effect(f'<feGaussianBlur in="SourceAlpha" stdDeviation="{distance * .55}"/>'
                  f'<feOffset dx="{distance * .5}" dy="{distance}" result="cast"/>'
                  f'<feFlood flood-color="{SHADOW}" flood-opacity="{opacity}"/><feComposite in2="cast" operator="in"/>'
                  '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>')


def puff(depth, shade="#7a2c08", dark=.45, bright=.5):
    """Rounds off anything, whatever its outline: dark inside its lower right edge, bright inside its upper left."""
    def edge(colour, opacity, way, over, result):
        return (f'<feOffset in="soft" dx="{way * depth * .5}" dy="{way * depth * .75}" result="slid"/>'
                f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/><feComposite in2="slid" operator="out"/>'
                f'<feComposite in2="{over}" operator="atop" result="{result}"/>')
    return effect(f'<feGaussianBlur in="SourceAlpha" stdDeviation="{depth * .6}" result="soft"/>'
                  + edge(WHITE, bright, 1, "SourceGraphic", "lit") + edge(shade, dark, -1, "lit", "round"), .25)


def _noise(frequency, octaves=2):
    return f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="{octaves}" seed="{rng.randrange(999)}"/>'


def relief(frequency, height, gloss=0, shade="#b8601c"):
    """Lit bumps: gravy at a frequency near .04, crust near .15, powder near .6. Hollows take the colour `shade`."""
    return effect(
        _noise(frequency, 3) + f'<feGaussianBlur stdDeviation="{min(1.1, .09 / frequency):.2f}" result="bumps"/>'
        f'<feDiffuseLighting surfaceScale="{height}" diffuseConstant="1.2"><feDistantLight azimuth="235" elevation="52"/>'
        '</feDiffuseLighting><feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -1.5 0 0 0 1.5" result="dark"/>'
        f'<feFlood flood-color="{shade}"/><feComposite in2="dark" operator="in"/>'
        '<feBlend in2="SourceGraphic" mode="multiply" result="lit"/>'
        f'<feSpecularLighting in="bumps" surfaceScale="{height}" specularConstant="{gloss}" specularExponent="110" '
        'lighting-color="#fff4dc"><feDistantLight azimuth="235" elevation="30"/></feSpecularLighting>'
        '<feComposite in2="lit" operator="arithmetic" k2="1" k3="1"/>'
        '<feGaussianBlur stdDeviation=".3"/><feComposite in2="SourceGraphic" operator="in"/>', .05)


def mottle(frequency, cover=.5, sharpness=4):
    """Keeps only patches of a drawing: scorch marks, flour, or (with a frequency like ".004 .12") wood grain."""
    offset = .5 - sharpness * (.75 - cover / 2)
    return effect(_noise(frequency, 3) + f'<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 {sharpness} 0 0 0 {offset:.3f}" '
                  'result="patches"/><feComposite in="SourceGraphic" in2="patches" operator="in"/>', .02)


def roughen(amount, frequency=.12):
    """Makes smooth edges crumbly."""
    return effect(_noise(frequency) + f'<feDisplacementMap in="SourceGraphic" scale="{amount}" xChannelSelector="R" '
                  'yChannelSelector="G"/><feGaussianBlur stdDeviation=".25"/>', .2)


def glint(x, y, rx, ry, turn=-35, opacity=.75):
    return group(ellipse(rx, ry, WHITE, opacity=opacity), x=x, y=y, turn=turn)


def ground_shadow(rx, ry, x=0, y=0, opacity=.45):
    """What a thing seen from the front casts on the table."""
    return ellipse(rx, ry, radial((.5, SHADOW, opacity), (.8, SHADOW, opacity * .3), (1, SHADOW, 0)), x, y)


def _sunward(points):
    """Each point with its outward normal, and how squarely (-1 to 1) that faces the sun."""
    return [(point, n, n[0] * TO_THE_SUN[0] + n[1] * TO_THE_SUN[1]) for point, n in zip(points, outward_normals(points))]


def shine(shape, opacity=.7, inset=None):
    """A sliver of light inside the longest edge that faces the sun."""
    points = trace(shape)
    inset = inset or min(girth(points) * .3, 3 + girth(points) * .1)
    edge = _sunward(points)
    darkest = min(range(len(edge)), key=lambda i: edge[i][2])
    runs = [[(x - nx * inset, y - ny * inset) for (x, y), (nx, ny), _ in run]
            for lit, run in itertools.groupby(edge[darkest:] + edge[:darkest], lambda spot: spot[2] > .68) if lit]
    line = max(runs, key=lambda run: math.dist(run[0], run[-1]), default=[])
    return path(ribbon(line, inset * .8), WHITE, fill_opacity=opacity) if len(line) > 2 else ""


def cast(shape, lift=2, opacity=.2):
    """A small shadow that needs no filter."""
    return path(moved(shape, lift * .5, lift), SHADOW, fill_opacity=opacity, stroke=SHADOW, stroke_opacity=opacity * .5,
                stroke_width=lift * 1.3)


def solid(shape, colour, line=2, gloss=.7, inside="", fill=None):
    """The house style for any outline: shaded round, outlined in its own darker tone, with a shine.

    `inside` is drawn on it and clipped to it. The shape is a list of points, or path data that `trace` can read.
    """
    points = trace(shape)
    depth = min(girth(points) * .3, 4 + girth(points) * .08)
    lit = [(x + nx * depth * min(0, sun), y + ny * depth * min(0, sun)) for (x, y), (nx, ny), sun in _sunward(points)]
    return (path(points, fill or dome(colour)) + (clipped(points, inside) if inside else "")
            + el("path", d=path_data(points) + path_data(lit), fill=tone(colour, -.45), fill_opacity=.3, fill_rule="evenodd")
            + (stroke(points, tone(colour, -.46), line) if line else "") + (shine(points, gloss) if gloss else ""))


def tube(line, colour, width, outline=2):
    """A round bar along any path data: handles, stalks and wires."""
    return (stroke(line, tone(colour, -.5), width + outline * 2) + stroke(line, tone(colour, -.16), width)
            + group(stroke(line, colour, width * .68), x=-width * .07, y=-width * .1)
            + group(stroke(line, tone(colour, .65), width * .2, .85), x=-width * .14, y=-width * .2))


def wood_grain(shape, colour, frequency=".005 .13"):
    """Streaks to lay over wood of this colour; they run from left to right."""
    return (path(shape, tone(colour, -.3), filter=mottle(frequency, .32, 3.2), opacity=.5)
            + path(shape, tone(colour, .4), filter=mottle(frequency, .25, 3), opacity=.35))
