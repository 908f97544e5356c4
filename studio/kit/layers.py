"""One-line recipes for the pictures that every dish needs: bowls' contents, name tags and pan layers."""
from .arrange import heap, scatter, spots
from .colour import BLUE, YELLOW, tone
from .lettering import plaque
from .light import radial, relief, roughen, shadow
from .recipe import picture
from .surfaces import dusting
from .svg import disc, group

BOWL_RADIUS = 70  # of the food in a blue or yellow bowl
PAN_RADIUS = 140  # of the food in a pan, a mixing bowl or the sieve


def bowl_layer(draw, **options):
    """Any drawing as the contents of a blue or yellow bowl."""
    return picture(164, 164, draw, **options)


def bowl_of(what):
    """A bowl heaped with an ingredient, or with a list of them."""
    return bowl_layer(lambda: heap(what, BOWL_RADIUS))


def name_tag(text, colour):
    """It rides high on its canvas, to stay clear of the heap that is drawn over it."""
    return picture(150, 58, lambda: group(plaque(text, 146, 33, colour), y=-11))


def blue_tag(text):
    return name_tag(text, tone(BLUE, -.14))


def yellow_tag(text):
    return name_tag(text, tone(YELLOW, -.16))


def pan_layer(draw, **options):
    """Any drawing as a layer in a pan, a mixing bowl or the sieve."""
    return picture(300, 300, draw, **options)


def pan_of(what, count, radius=PAN_RADIUS - 20, **options):
    """Pieces thrown into the pan, leaving earlier layers visible between them."""
    return pan_layer(lambda: scatter(what, count, radius), **options)


def sprinkled(colour, radius=70, x=0, y=0):
    """What a shaker leaves: a dusting, thickest in a few drifts."""
    drifts = "".join(disc(radius * share, radial((.45, colour), (1, colour, 0)), a, b)
                     for share, (a, b) in zip((.52, .4, .34, .28), spots(4, radius * .5, 5)))
    drifts = group(group(drifts, filter=relief(.3, 1.6, 0, tone(colour, -.2))), filter=roughen(radius * .2, .4))
    return group(dusting(colour, radius), group(drifts, filter=shadow(1.5, .4)), x=x, y=y)


def pan_powder(colour, x=0, y=0, radius=62):
    """A powder shaken into the pan. Give each of a dish's powders a spot of its own."""
    return pan_layer(lambda: sprinkled(colour, radius, x, y))
