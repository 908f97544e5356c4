"""Pans, bowls, plates and boards, from above."""
from kit import *

from .decor import petal

IDLI_MOULDS = ((0, -87), (88, -3), (1, 87), (-88, -3))


def frying_pan():
    grip = solid("M204 -17Q270 -25 318 -22Q340 0 318 22Q270 25 204 17Z", RED, 2, 0, box(196, -30, 22, 60, 0, BRASS))
    handle = (solid("M160 -26L210 -13V13L160 26Z", STEEL, 2, 0) + grip + path(ribbon("M226 9Q266 15 300 14", 6), WHITE, opacity=.6)
              + disc(7, tone(RED, -.6), 311, stroke=BRASS, stroke_width=3))
    return group(group(handle, turn=141.5), filter=shadow(4)) + vessel(172, RED, 15, IRON, .8, lift=3) + sheen(157, .14) + painted_rim(164.5, 30)


def idli_pan():
    mould = (disc(58.5, linear((0, WHITE), (1, tone(STEEL, -.3)), to=(.8, 1)))
             + disc(56, radial((0, tone(STEEL, .6)), (.6, STEEL), (1, tone(STEEL, -.36)), at=(.6, .64), r=.7), stroke=tone(STEEL, -.4), stroke_width=1.2)
             + path(ribbon(coil(47, 47, 15, 70), 5), WHITE, opacity=.7))
    vents = around(4, "".join(disc(3.2, tone(STEEL, -.6), x, y) for x, y in ((0, -122), (-9, -135), (9, -135))), 45)
    return (kadai(172, STEEL, STEEL) + disc(154, dome(tone(STEEL, -.04)), stroke=tone(STEEL, -.45), stroke_width=1.6) + sheen(154, .4) + vents
            + "".join(group(mould, x=x, y=y) for x, y in IDLI_MOULDS) + group(solid(oval(13), BRASS, 1.5), filter=shadow(3)))


def lid():
    dents = "".join(around(count, disc(8, radial((0, tone(COPPER, .55), .6), (.7, COPPER, 0), (1, tone(COPPER, -.4), .3), at=(.55, .6)), y=-distance), distance)
                    for count, distance in ((50, 138), (44, 122), (38, 106)))
    engraving = around(12, petal(46, 24, tone(BRASS, .15), 36, stroke=tone(COPPER, -.4), stroke_width=1.4) + petal(22, 9, COPPER, 47))
    return (group(disc(166, metal(BRASS, (1, 1)), stroke=tone(BRASS, -.55), stroke_width=2.2), filter=shadow(3.5))
            + disc(153, dome(COPPER), stroke=tone(COPPER, -.45), stroke_width=2) + dents + ring(92, tone(COPPER, -.35), 1.6) + engraving
            + sheen(153, .26) + shine(oval(153), .6, 13) + group(solid(oval(32), "#8a4520", 2), disc(9, dome(BRASS)), filter=shadow(7, .5)))


def glass_bowl():
    return (group(ring(183, SHADOW, 12, .25), x=2.5, y=5, filter=blur(3))
            + disc(188, radial((0, GLASS, .3), (.75, GLASS, .45), (1, "#8fd0ee", .8)), stroke="#4f93b5", stroke_width=2.2)
            + ring(181, WHITE, 9, .5) + ring(175, "#5fa5c6", 1.4) + ring(100, WHITE, 3, .4) + shine(oval(188), .95, 7))


def sieve():
    wires = "".join(f"M{i * .92} -170Q{i * 1.16} 0 {i * .92} 170M-170 {i * .92}Q0 {i * 1.16} 170 {i * .92}" for i in range(-168, 169, 7))
    mesh = clipped(oval(156), disc(156, radial((0, WHITE, .25), (1, "#55657a", .55), at=(.56, .58), r=.6)),
                   group(stroke(wires, "#5d6b7d", 1.3, .7), x=.6, y=.8), stroke(wires, "#f2f6fa", 1.1))
    ear = tube("M158 -30C200 -34 200 34 158 30", GREEN, 10)
    return mesh + group(ear, group(ear, turn=180), ring(160, tone(STEEL, -.5), 17), ring(160, metal(STEEL, (1, 1)), 13), filter=shadow(3))


def tray():
    leaf = banana_leaf(slab(396, 158, 62))
    return (group(path(slab(438, 196, 84), metal(STEEL, (1, .6)), stroke=tone(STEEL, -.5), stroke_width=2.2), filter=shadow(4))
            + path(slab(416, 174, 74), linear((0, tone(STEEL, -.25)), (1, tone(STEEL, .5))), stroke=tone(STEEL, -.35), stroke_width=1.4)
            + group(leaf, filter=shadow(1.5)))


def chopping_board():
    """Mango wood, in the colours of the bread's board, so that the two kitchens are one."""
    wood, top = "#c98444", moved(slab(472, 356, 44), -2, -7)
    staves = "".join(box(-240, y, 480, 45, 0, tone(wood, light), opacity=.35) for y, light in ((-141, .18), (-51, -.08), (39, .18), (129, -.08)))
    seams = "".join(stroke(f"M-232 {y}H228", tone(wood, -.3), 1.2, .35) for y in (-96, -6, 84))
    knots = "".join(group(ellipse(9, 4, tone(wood, -.35), opacity=.5) + ellipse(16, 7, "none", stroke=tone(wood, -.25), stroke_width=1.4, opacity=.4),
                          x=x, y=y, turn=turn) for x, y, turn in ((-150, -110, 4), (132, 58, -3), (-36, 128, 2)))
    groove = moved(slab(432, 316, 30), -2, -7)
    sheen = path(top, linear((0, WHITE, .22), (.35, WHITE, 0), (1, SHADOW, .12), to=(.6, 1)))
    return (group(solid(moved(top, 1, 9), tone(wood, -.32), 2.2, 0), filter=shadow(4))
            + solid(top, wood, 2.2, 0, staves + wood_grain(top, wood) + seams + knots + sheen)
            + stroke(moved(groove, 1, 1.5), tone(wood, .5), 6, .7) + stroke(groove, tone(wood, -.26), 5, .8)
            + shine(top, .5, 10))


RECIPES = {
    "handle_pan.png": picture(430, 360, kadai),
    "pan.png": picture(466, 420, frying_pan, (286, 238)),
    "idli_pan.png": picture(424, 362, idli_pan),
    "lid.png": picture(350, 350, lid),
    "bowl.png": picture(422, 434, lambda: china_bowl(194, PURPLE, 22, "#cdb4ee", 7)),
    "bowl_small.png": picture(346, 346, lambda: china_bowl(164, tone(PINK, -.08), 16, "#ffc4d9", 3.5)),
    "blue_bowl.png": picture(222, 200, lambda: china_bowl(94, BLUE, 15, "#c4e4fb", 2.6)),
    "yellow_bowl.png": picture(222, 200, lambda: china_bowl(94, YELLOW, 15, "#fff0b8", 2.6)),
    "bowl_transperant.png": picture(400, 400, glass_bowl),
    "shifter.png": picture(400, 400, sieve),
    "vp6_plate.png": picture(452, 212, tray),
    "chopping_board.png": picture(492, 384, chopping_board),
}
