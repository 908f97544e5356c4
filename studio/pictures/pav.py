"""The bread of pav bhaji and vada pav: sliced on its board, toasted, and filled."""
import numpy as np
from clay import Form, Skin, Solid, brick, coat, column, cut_out, fade, length, noise, trim
from kit import GARLIC_CHUTNEY, clipped, ground_shadow, group, moved, picture, shadow, slab

from .served import breads, morsels
from .served.breads import BOTTOM, TOP

WHOLE = (-99, 99)


def bread(size, part, at, toasted=False, **pose):
    """Toasting gilds it with butter and freckles it with chilli, as it is served."""
    form, skin = breads.pan_toasted_pav(size, part) if toasted else breads.pav(size, part, toasted=0)
    return Solid(form, skin, at, **pose)


def board():
    def paddle(p):
        plank = brick(272, 236, 60, 56).shifted(-20, 0, 0).joined(brick(90, 46, 60, 44).shifted(246, 0, 0), 30).distance(p * column(1, 1, 0))
        return trim(np.maximum(plank, 17 - length(p[0] - 296, p[1])), np.abs(p[2]) - 13, 8)

    def wood(p):
        along = p * column(.05, 1, 1)
        return coat("#c98444", ("#e0a560", fade(noise(along, 60), -.3, .6)), ("#a35e2c", fade(noise(along, 8, 2), 0, 1.1) * .55))
    plank = cut_out(Solid(Form(paddle, (340, 240, 14)), Skin(wood, .15), (0, 0, 0)))
    return group(plank, filter=shadow(7))


def baked(size, part, at, **pose):
    """Fresh from the oven: golden all round, so that a cut shows the pale, holey crumb inside a brown rim."""
    form, skin = breads.pav(size, part, toasted=0)
    low, high = part

    def paint(p):
        p = p / size
        depth = np.maximum(low - p[2], p[2] - high)  # 0 on a cut face, negative inside the roll
        face, rim = fade(depth, -4.5, -.8), fade(depth, -10, -4.5) * fade(depth, -.8, -4.5)
        sides = coat("#f0b050", ("#f7cf78", fade(noise(p, 18), .1, .9) * .6), ("#d57a22", fade(-p[2], 10, 40) * .7),
                     ("#c4631a", fade(noise(p, 40, 2), .3, 1) * .35))
        crust = coat(skin.paint(p * size), (sides, fade(-p[2], -26, 0)), ("#b9571a", rim * .85))
        # A pore is shaded on its upper left and catches the light low on its right.
        towards_light = p + column(-.7, .7, 0)
        holes = np.maximum(fade(noise(p, 2.4, 4), .5, .78) * .75, fade(noise(p, 5, 7), .68, .9))
        lit = np.maximum(fade(noise(towards_light, 2.4, 4), .5, .78), fade(noise(towards_light, 5, 7), .68, .9))
        crumb = coat("#fff6dc", ("#f7e0b0", fade(noise(p, 9, 1), -.2, .9) * .6), ("#f5d595", fade(depth, -2.5, -4.5)),
                     ("#dcb07a", holes), ("#fffdf6", lit * (1 - holes)))
        return coat(crust, (crumb, face))

    def gloss(p):
        return .08 + .6 * fade(p[2] / size, 0, 30)
    return Solid(form, skin._replace(paint=paint, gloss=gloss, grain=((2.6, .05), (6, .04), (18, .03))), at, **pose)


def on_board(part, lift=0, **pose):
    return cut_out(baked(1.5, part, (0, 0, lift), turn=-14, **pose))


def sliced(draw):
    """Every picture of the roll on its board has this canvas and seed, so that they line up."""
    return picture(340, 300, lambda: group(draw(), y=8), seed="roll")


def resting(part):
    drawing = on_board(part)
    return ground_shadow(156, 82, 10, 58) + drawing


def lying(width, height, solids, y=0):
    """On a plate or in the pan, which are seen from above."""
    return picture(width, height, lambda: group(cut_out(*solids()), y=y, filter=shadow(4)), seed="roll")


def half(part, rise, toasted=False):
    return lying(200, 180, lambda: [bread(1.06, part, (0, 0, 0), toasted, tip=26)], rise)


def opened(toasted):
    return lying(240, 280, lambda: [bread(1.12, BOTTOM, (0, -66, 0), toasted, tip=12), bread(1.12, TOP, (0, 74, -16), toasted, tip=22)])


def ajar():
    return [bread(1.12, BOTTOM, (0, 0, 0), tip=6), bread(1.12, TOP, (0, 10, 14), tip=-2)]


def vada(at):
    form, skin = breads.batata_vada()
    return Solid(Form(lambda p: form.distance(p / .72) * .72, form.reach), skin, at, tip=12)


def filled():
    spread = morsels.dollop(88, GARLIC_CHUTNEY, .11)[0], morsels.dry_chutney(88)[1]
    return [bread(1.2, BOTTOM, (0, -30, -14), True), Solid(*spread, (0, -32, -18)), vada((0, -42, 16)),
            bread(1.2, TOP, (0, -8, 62), True, tip=-14, lean=-4)]


RECIPES = {
    "pb5_chopping_board.png": picture(720, 330, board),
    "pb5_pav_bottom.png": sliced(lambda: resting(WHOLE)),
    "pb5_pav_top.png": sliced(lambda: clipped(moved(slab(340, 200, 1), y=-60), on_board(WHOLE))),
    "pb5_pav_bottom1.png": sliced(lambda: resting(BOTTOM)),
    "pb5_pav_top1.png": sliced(lambda: on_board(TOP, 16, lean=-3)),
    "pb6_pav1.png": half(TOP, 4),
    "pb6_pav1_1.png": half(TOP, 4, toasted=True),
    "pb6_pav2.png": half(BOTTOM, -14),
    "pb6_pav2_1.png": half(BOTTOM, -14, toasted=True),
    "vp8_pav.png": lying(220, 200, ajar, 4),
    "vp8_pan_pav1.png": opened(toasted=False),
    "vp8_pan_pav2.png": opened(toasted=True),
    "vp8_pan_pav3.png": lying(240, 280, filled),
    "vp8_pan_pav_vadui.png": lying(180, 220, lambda: [vada((0, 0, 0))], -44),
}
