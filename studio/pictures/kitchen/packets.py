"""Packets of flour, soda and sugar. One that is poured without changing its picture is drawn already torn open."""
from kit import *

LEFT, RIGHT = 1, -1


def ear(colour):
    """Of wheat or rice."""
    kernel = solid("M0 0Q7 -3 8 -13Q-1 -10 0 0Z", colour, .9, 0)
    return stroke("M0 6V-46", tone(colour, -.3), 1.8) + "".join(group(mirrored(kernel), y=y) for y in range(-44, -8, 8))


def ears(colour):
    return mirrored(group(ear(colour), x=46, y=30, turn=16))


def beside(kind):
    return mirrored(kind.draw(54, 6, 20) + kind.draw(50, 25, 100))


def packet(words, colour, contents, trimming, torn=None):
    """About its middle, 160 by 196. `torn` is the top corner that has been opened."""
    corner = "L-76 -66L-66 -72L-66 -80L-56 -83L-54 -91L-44 -96" if torn else "L-76 -96"
    bag = moved(f"M-80 88Q-70 70 -77 30Q-82 -20 -73 -60{corner}H76L73 -60Q82 -20 77 30Q70 70 80 88Q78 96 66 96H-66Q-78 96 -80 88Z", scale=(torn or 1, 1))
    crimp = box(-80, -96, 160, 20, 0, tone(colour, -.14)) + "".join(box(x, -96, 1.6, 20, 0, tone(colour, .35), opacity=.7) for x in range(-78, 80, 6))
    hem = box(-85, 76, 170, 22, 0, CREAM) + "".join(path(f"M{x} 80l5 6l-5 6l-5 -6Z", colour) for x in range(-72, 80, 16))
    spill = group(solid(moved(blob(15, .1, 8, .55), -60, -81, -44), contents, 1.2, 0), scale=(torn, 1)) if torn else ""
    mound = (solid("M-31 6Q-32 -10 -19 -13Q-14 -28 2 -25Q17 -27 21 -13Q33 -9 31 6Z", contents, 1.3, 0)
             + solid("M-35 0H35C35 44 -35 44 -35 0Z", "#f2a65a", 1.5, 0) + solid(slab(74, 6, 3), "#f7c489", 1.3, 0))
    window = (disc(44, CREAM, stroke=tone(colour, -.4), stroke_width=1.5) + disc(40, radial((0, tone(colour, .6)), (1, tone(colour, -.1))))
              + clipped(oval(40), mound) + face(42, "smile", y=18))
    body = group(path(bag, dome(colour)), clipped(bag, crimp, hem), filter=puff(11, tone(colour, -.55), .5, .35))
    return (group(spill, body, stroke(bag, tone(colour, -.52), 2.2), filter=shadow(3.5)) + path(ribbon("M-66 -52Q-73 -10 -68 30", 6), WHITE, opacity=.5)
            + group(window, trimming, y=26) + lettering(words, 27 if "\n" in words else 36, WHITE, tone(colour, -.6), 126, y=-46, leading=.88))


def large(draw):
    return picture(185, 215, draw, seed="packet")


def small(draw):
    return picture(140, 165, lambda: group(draw(), scale=.76), seed="packet")


def gram_flour(torn=None):
    return packet("Gram\nFlour", SAFFRON, GRAM_FLOUR, beside(chick_pea), torn)


def rice_flour(torn=None):
    return packet("Rice\nFlour", GREEN, RICE_FLOUR, ears("#fff3cf"), torn)


def baking_soda(torn=None):
    return packet("Baking\nSoda", PURPLE, SALT, mirrored(group(bubbles(6, 18, WHITE, 8), x=54, y=14)), torn)


RECIPES = {
    "flour_1.png": large(lambda: packet("Flour", RED, FLOUR, ears("#f7c653"), LEFT)),
    "samolina_1.png": large(lambda: packet("Semolina", TEAL, SEMOLINA, ears("#f7c653"), LEFT)),
    "gram_flour_1.png": large(gram_flour),
    "gram_flour_2.png": large(lambda: gram_flour(LEFT)),
    "rice_flour_1.png": large(rice_flour),
    "rice_flour_2.png": large(lambda: rice_flour(RIGHT)),
    "rice_flour_1N.png": large(lambda: rice_flour(LEFT)),
    "baking_powder_1.png": small(baking_soda),
    "baking_powder_2.png": small(lambda: baking_soda(LEFT)),
    "sugar_1.png": small(lambda: packet("Sugar", BLUE, SALT, beside(sugar(size=3.2)), LEFT)),
    # The grain that falls from the gram flour packet.
    "mustard_powder_3.png": picture(24, 24, lambda: disc(12, radial((.5, GRAM_FLOUR), (1, GRAM_FLOUR, 0)))),
}
