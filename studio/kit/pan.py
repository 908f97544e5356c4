"""Food on its way from raw to cooked: pieces that keep their places, and the juices and sauces that cling to them."""
from .arrange import scatter
from .colour import tone
from .light import effect, glow
from .recipe import rng, seeded
from .shapes import polar
from .svg import disc, group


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


def stains(colours, radius, opacity=.8):
    """Patches of powder that have not yet been stirred through."""
    start = rng.uniform(0, 360)
    return "".join(disc(radius * .36, glow(colour, opacity), *polar(radius * rng.uniform(.35, .62), start + i * 137.5))
                   for i, colour in enumerate(colours))
