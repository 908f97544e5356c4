"""Food on its way from raw to cooked: pieces that keep their places, and the juices and sauces that cling to them."""
from .arrange import scatter, spots
from .colour import WHITE, tone
from .layers import pan_layer
from .light import blur, effect, glint, glow, radial, relief, roughen, shadow, shine
from .recipe import rng, seeded
from .shapes import blob, coil, moved, polar, ribbon
from .spices import speck
from .surfaces import WATER, bubbles, dusting
from .svg import disc, group, path


def tossed(what, count, radius=122, evenness=5):
    """A scatter that falls the same way in every picture with this count, however far the pieces have cooked."""
    with seeded(f"tossed {count}"):
        return scatter(what, count, radius, evenness=evenness)


def coated(drawing, colour, thickness=4, opacity=1):
    """Beds pieces in a glossy sauce, which pools between them and creeps up their edges."""
    return group(drawing, filter=effect(
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{thickness}" result="soft"/>'
        '<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 9 -.9" result="pool"/>'
        f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/><feComposite in2="pool" operator="in" result="sauce"/>'
        f'<feFlood flood-color="{tone(colour, -.4)}" flood-opacity="{.6 * opacity}"/><feComposite in2="soft" operator="in"/>'
        '<feComposite in2="sauce" operator="atop" result="bed"/>'
        f'<feSpecularLighting in="soft" surfaceScale="{thickness * 2.4}" specularConstant=".6" specularExponent="40" '
        'lighting-color="#ffe9c0"><feDistantLight azimuth="235" elevation="32"/></feSpecularLighting>'
        '<feGaussianBlur stdDeviation=".5"/><feComposite in2="bed" operator="atop" result="wet"/>'
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{thickness * .4}"/>'
        '<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2.2 -1.1" result="dry"/>'
        '<feComposite in="SourceGraphic" in2="dry" operator="in"/><feComposite in2="wet"/>', .15))


def clear_water(radius, tint=.1):
    """Water to lay over food. It shows by its rim and ripples, as a wash of blue would turn the food grey."""
    edge, deep = blob(radius, .008, 14), tone(WATER, -.16)
    body = radial((0, WATER, tint), (.74, WATER, tint), (.9, deep, tint + .28), (1, deep, .85))
    rings = [coil(radius * share, radius * share, rng.uniform(0, 360), sweep) for share, sweep in
             ((.3, 90), (.52, 60), (.68, 50), (.8, 40), (.88, 50), (.9, 36))]
    ripples = "".join(path(ribbon(line, 8), WATER, opacity=.25) + path(ribbon(line, 2), WHITE, opacity=.55) for line in rings)
    return (path(edge, body, stroke=tone(WATER, .4), stroke_width=1.6) + group(ripples, filter=roughen(9, .025))
            + shine(edge, .75, 11) + bubbles(24, radius * .95, "#dff5ff", 7))


def draining(colour, radius):
    """Water running off food in a sieve: a wet sheen in the hollows and beads on top, and drips that seep through the
    mesh round its edge. It has no rim, so the food under it never looks as if it stood in a bowl."""
    sheen = "".join(path(moved(blob(radius * rng.uniform(.14, .26), .3, 9), x, y), tone(colour, .9), opacity=.22)
                    for x, y in spots(16, radius * .8, 5))
    sheen = group(sheen, filter=blur(2.5))
    seep = "".join(path(moved(blob(rng.uniform(6, 12), .35, 8), *polar(radius * rng.uniform(.98, 1.1), angle)), tone(colour, .25), opacity=.24)
                   for angle in range(0, 360, 14))
    beads = "".join(disc(r, radial((.3, WHITE, .1), (.8, colour, .45), (1, tone(colour, -.35), .8)), x, y)
                    + glint(x - r * .35, y - r * .4, r * .35, r * .22, opacity=.95)
                    for x, y, r in ((*spot, rng.uniform(1.4, 3.6)) for spot in spots(56, radius * 1.02, 3)))
    return group(seep, filter=blur(2)) + sheen + beads


def spoonful(colour, x, y, radius=31):
    """A pan layer: a crumbly drift of powder, bright enough to stand out on a sauce."""
    def drift():
        body = path(blob(radius, .42, 11, .8), radial((0, tone(colour, .4)), (.6, tone(colour, .08)), (1, colour), at=(.42, .4)))
        crumbs = scatter(speck(colour=tone(colour, .1), size=1.2), round(radius * 3), radius * 1.45, .85, 1)
        grainy = group(body, crumbs, filter=relief(.55, 1.1, 0, tone(colour, -.15)))
        return group(group(grainy, filter=roughen(radius * .42, .3)), filter=shadow(1.3, .4))
    return pan_layer(lambda: group(dusting(colour, radius * 1.6), drift(), x=x, y=y))


def stains(colours, radius, opacity=.8):
    """Patches of powder that have not yet been stirred through."""
    start = rng.uniform(0, 360)
    return "".join(disc(radius * .36, glow(colour, opacity), *polar(radius * rng.uniform(.35, .62), start + i * 137.5))
                   for i, colour in enumerate(colours))
