"""The fried, steamed and baked things that both the kitchens and the menus show. `squash` tips one towards the front."""
from .arrange import scatter, spots
from .colour import WHITE, ramp, tone
from .light import dome, glow, linear, mottle, puff, radial, relief, shine, solid
from .recipe import rng
from .shapes import blob, moved, slab
from .spices import speck
from .surfaces import crust, crust_colour
from .svg import ellipse, group, path, path_data, stroke


def _spongy(shape, colour, depth, gloss):
    skin = path(shape, radial((0, WHITE), (.6, colour), (1, tone(colour, -.05)), at=(.4, .34), r=.7), filter=relief(.32, 1, gloss, "#dcc394"))
    return group(skin, filter=puff(depth, "#c49a5c", .8)) + stroke(shape, "#b8925c", 1.7)


def idli(radius=54, squash=1):
    pores = scatter(speck(colour="#e9dbbc", size=.8), round(radius * .8), radius * .85, squash, 2)
    return _spongy(blob(radius, .015, 12, squash), "#fffcf2", radius * .2, 0) + pores


def rasgulla(radius=46):
    edge = blob(radius, .015, 12)
    return _spongy(edge, "#fff8e6", radius * .26, .4) + shine(edge, .95, radius * .2)


def medu_vada(radius=52, cooked=1, squash=1):
    edge = blob(radius, .04, 12, squash)
    hole = moved(blob(radius * .24, .12, 7, squash ** 1.5), y=-radius * (1 - squash) * .25)
    herbs = scatter([speck(colour="#4c7a22", size=1.7), speck(colour="#4a2c18", size=1.1)], 16, radius * .88, squash, hole=radius * .42)
    return crust(path_data(edge) + path_data(hole), cooked, .17, radius * .17, herbs) + shine(edge, .35, radius * .22)


def batata_vada(radius=50, cooked=1, squash=.94):
    edge = blob(radius, .05, 13, squash)
    return crust(edge, .3 + .42 * cooked, .13, radius * .28, scatter(speck(colour="#b4501a"), 18, radius * .85, squash)) + shine(edge, .4, radius * .2)


def bhatura(radius=104, cooked=1, squash=1):
    """It balloons and blisters as it cooks."""
    edge, colour = blob(radius, .035, 14, squash), crust_colour(cooked * .62)
    blisters = ""
    for x, y in spots(16, radius * .74, 5, squash):
        r = radius * rng.uniform(.06, .15)
        blisters += (ellipse(r * 1.5, r * 1.2 * squash, glow("#c9701c", .6), x + r * .25, y + r * .3)
                     + ellipse(r * .8, r * .6 * squash, glow("#fff2c4", .85), x - r * .3, y - r * .3))
    belly = ellipse(radius * .62, radius * .5 * squash, glow("#fff3c8", .7), -radius * .2, -radius * .26 * squash)
    skin = group(path(edge, dome(colour)), group(blisters + belly, opacity=cooked), filter=relief(.06, 1 + 1.6 * cooked, .5, tone(colour, -.15)))
    return (group(skin, filter=puff(radius * (.06 + .2 * cooked), tone(colour, -.45), .75, .3)) + stroke(edge, tone(colour, -.42), 2)
            + shine(edge, .45 * cooked, radius * .17))


def crumb(shape, toasted=0):
    """The cut face of bread."""
    face = (path(shape, ramp(toasted, "#fff4d8", "#fbd98a"), filter=relief(.2, 2.4, 0, "#dfb674"))
            + path(shape, "#cf7a22", filter=mottle(.05, .5, 3), opacity=.85 * toasted))
    return face + stroke(shape, "#a85c1c", 5) + stroke(shape, ramp(toasted, "#e8ac54", "#cf8028"), 2.6)


def pav(width=150, height=110):
    """A soft roll from the front: golden top, pale torn side."""
    side = moved(slab(width * .96, height * .62, height * .2), y=height * .19)
    top = moved("M-50 6C-54 -38 -34 -50 0 -50C34 -50 54 -38 50 6Q44 18 0 18Q-44 18 -50 6Z", scale=(width / 101, height / 100))
    glaze = linear((0, "#e8982f"), (.55, "#dd8528"), (.85, "#f0b658"), (1, "#fbdc9c"))
    return (path(side, linear((.3, "#fff2d0"), (.8, "#fbe3ae"), (1, "#e5ac58")), filter=relief(.2, 1.8, 0, "#dfb674")) + stroke(side, "#b97a34", 1.8)
            + solid(top, "#e5973a", 1.6, .55, ellipse(width * .3, height * .2, glow("#ffe6a8", .8), -width * .12, -height * .26), glaze))
