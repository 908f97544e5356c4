"""The kitchen from the front: the wall, and the counter where things are ground, sliced and eaten."""
from kit import *

from .decor import *

PLASTER = "#ffd58c"


def palm(x, y, scale):
    frond = path("M0 0Q22 -22 50 4Q24 -8 0 0Z", "#3f9f48", stroke="#3f9f48", stroke_width=3)
    return group(stroke("M0 0Q8 40 2 100", "#a5774a", 6), mirrored("".join(group(frond, turn=turn) for turn in (-48, -10, 30))),
                 x=x, y=y, scale=scale)


def view():
    cloud = ellipse(34, 9, WHITE) + disc(14, WHITE, -9, -8) + disc(10, WHITE, 11, -6)
    pavilion = path("M-22 60V14H-26V8H-19C-32 -14 -6 -18 0 -32C6 -18 32 -14 19 8H26V14H22V60Z", "#f7b0a4") + path(
        "M-7 60V30Q0 18 7 30V60Z", "#dd8480")
    return (box(-130, -170, 260, 180, 0, linear((0, "#5cbdf5"), (.6, "#b8ebfa"), (1, "#fff4c8"))) + disc(56, glow("#fff6b0"), -48, -96)
            + disc(21, "#ffdf4a", -48, -96) + face(30, "laugh", -48, -95) + group(cloud, x=44, y=-108, opacity=.95)
            + group(pavilion, x=8, y=-52) + mirrored(group(pavilion, x=46, y=-30, scale=.6))
            + path("M-130 -16Q-70 -40 -10 -10Q60 -30 130 -18V10H-130Z", "#7ecb5a") + palm(84, -66, .75) + palm(-92, -48, .55))


def window():
    """A cusped arch with open shutters, standing on the origin."""
    arch = ("M-108 0V-84Q-112 -112 -84 -116Q-78 -144 -46 -140Q-26 -152 0 -168"
            "Q26 -152 46 -140Q78 -144 84 -116Q112 -112 108 -84V0Z")
    slats = "".join(box(128, y, 30, 6, 2, tone(TEAL, -.3)) for y in range(-100, -12, 11))
    shutter = solid(moved(slab(48, 112, 5), 143, -56), TEAL, 2, .4) + slats
    return group(mirrored(shutter), clipped("M-200 0V-200H200V0Z", stroke(arch, CREAM, 30)), clipped(arch, view()), tube(arch, TEAK, 10),
                 solid(moved(slab(350, 14, 5), y=4), TEAK), filter=shadow(4))


def pickle_jar(colour):
    glaze = box(-30, -64, 60, 26, 0, colour) + "".join(disc(2, colour, x, -28) for x in range(-20, 21, 8))
    return (solid("M-15 -56Q-27 -50 -27 -32Q-27 -8 -20 0H20Q27 -8 27 -32Q27 -50 15 -56Z", CREAM, 1.6, inside=glaze)
            + disc(4.5, dome(colour), y=-67, stroke=tone(colour, -.45)) + solid(moved(slab(36, 10, 4), y=-60), colour, 1.5))


def spice_jar(colour):
    glass = moved(slab(34, 46, 8), y=-23)
    return solid(glass, GLASS, 1.5, .9, box(-14, -35, 28, 32, 5, dome(colour))) + solid(moved(slab(32, 10, 3), y=-49), BRASS, 1.4)


def water_pot(colour):
    body = "M-17 -64L-11 -52C-44 -42 -38 -4 -14 0H14C38 -4 44 -42 11 -52L17 -64Z"
    return (solid(body, colour, 1.6, .6, stroke("M-34 -42Q0 -34 34 -42", tone(colour, -.3), 1.4), metal(colour))
            + solid(moved(slab(42, 7, 3), y=-65), colour, 1.4) + face(36, "smile", y=-22))


def tiffin():
    tins = "".join(solid(moved(slab(50, 20, 5), y=y), STEEL, 1.5, 0, fill=metal(STEEL)) for y in (-10, -30, -50))
    return tins + tube("M-27 -4V-58Q-27 -74 0 -74Q27 -74 27 -58V-4", BRASS, 3, 1) + face(34, "grin", y=-30)


def shelf(*things):
    bracket = solid("M84 8H98V40Q96 20 84 16Z", TEAK, 1.5, 0)
    row = "".join(group(thing, x=(i - (len(things) - 1) / 2) * 66) for i, thing in enumerate(things))
    return group(mirrored(bracket), row, solid(moved(slab(272, 12, 4), y=6), TEAK, 1.6, .4), filter=shadow(4))


def wall():
    plaster = box(0, 0, 1024, 768, 0, linear((0, tone(PLASTER, -.08)), (.2, tone(PLASTER, .15)))) + sprigs(1060, 220, "#e8853a", .25)
    left = shelf(spice_jar(CHILLI_POWDER), pickle_jar("#b5651f"), water_pot(BRASS), spice_jar(GREEN))
    right = shelf(spice_jar(TURMERIC), tiffin(), pickle_jar(INDIGO), spice_jar(GARAM_MASALA))
    return (plaster + tiles(214, 2, 42, 46) + shade_below(216, 14, .25) + moulding(208, 9, TEAK)
            + group(left, x=196, y=154, scale=(.92, 1)) + group(right, x=828, y=154, scale=(.92, 1))
            + group(window(), x=512, y=202, scale=(.92, 1)) + garland(0, 5, 20, 11.5) + daylight(768))


def runner():
    """The cloth along the counter, 300 deep: pale and quiet where the food stands."""
    cloth = "M0 0H1024V300H0Z"
    return (shade_below(298, 14) + path(cloth, linear((0, "#bfe6d8"), (1, "#d4f0e0"))) + group(sprigs(1060, 250, TEAL, .3), y=16)
            + group(printed_border(1500, MADDER), y=12, scale=.7) + group(printed_border(1150, MADDER), y=282, scale=(.9, 1)) + weave(cloth))


def counter():
    return (planks([0, 46, 110, 200, 310, 424]) + shade_below(0, 26, .45) + group(runner(), y=72)
            + box(0, 440, 1024, 28, 0, tone(TEAK, -.25)) + shade_below(444, 20, .6) + moulding(420, 26, "#b9702f") + daylight(468))


RECIPES = {
    "scene_bg1.png": backdrop(1024, 768, wall, true_colour=True),
    "scene_bg2.png": backdrop(1024, 468, counter),
}
