"""Leaves, whole spices, seeds, and the colour of every powder."""
from .colour import tone
from .ingredient import ingredient
from .light import dome, glint, tube
from .recipe import rng
from .shapes import blob, moved, oval, rounded, slab
from .svg import disc, ellipse, mirrored, path, stroke

TURMERIC = "#ffb60a"
CHILLI_POWDER = "#e22d16"
PAPRIKA = "#ea4a1c"
CORIANDER_POWDER = "#b79a3e"
CUMIN_POWDER = "#a06e32"
CINNAMON_POWDER = "#b4602a"
CLOVE_POWDER = "#6c3a22"
DRY_MANGO_POWDER = "#d9b26c"
GARAM_MASALA = "#8c4620"
SAMBAR_MASALA = "#dc6a1a"
PAV_BHAJI_MASALA = "#bb3f1a"
BLACK_PEPPER = "#54463c"
SALT = "#fafcff"
FLOUR = "#fffaee"
GRAM_FLOUR = "#f9dc86"
RICE_FLOUR = "#fffefa"
SEMOLINA = "#f6e3b0"


def _veins(colour, length, reach, count):
    pairs = "".join(f"M0 {length * (.8 - 1.4 * i / count):.1f}l{reach} {-reach}" for i in range(count))
    return mirrored(stroke(pairs, colour, .6, .6)) + stroke(f"M0 {-length}V{length + 4}", colour, 1.1)


@ingredient(11, "#2f9a38", "#2f6524")
def curry_leaf(piece):
    return (piece.marks(stroke("M0 15Q0 20 2 23", tone(piece.colour, -.2), 1.5))
            + piece.body("M1 -21C4 -13 15 3 0 17C-14 4 -6 -12 1 -21Z", _veins(piece.paint("#a5dd7c", "#7fa24c"), 16, 6, 4), gloss=.45))


@ingredient(18, "#a3a64e", "#8a7a34")
def bay_leaf(piece):
    return (piece.marks(stroke("M0 30Q0 37 2 41", piece.paint("#7a5c2a"), 2))
            + piece.body("M2 -38C8 -22 25 4 0 33C-24 6 -9 -22 2 -38Z", _veins(piece.paint("#e3e0a0"), 30, 10, 6), gloss=.25, lift=2))


@ingredient(9, "#52c03a", "#4e8f2a")
def coriander_leaf(piece):
    lobe = [(0, 1), (-5, -4), (-8, -10), (-4, -9), (-4, -14), (-1.5, -12), (0, -17), (1.5, -12), (4, -14), (4, -9), (8, -10), (5, -4)]
    vein = piece.paint("#c8f29a")
    return piece.marks(stroke("M0 0Q0 6 3 10", tone(piece.colour, -.1), 1.5)) + "".join(
        piece.body(moved(rounded(lobe, .3, 2), turn=turn, scale=size), stroke(moved([(0, 0), (0, -11)], turn=turn, scale=size), vein, .7),
                   gloss=0, line=.8, lift=1)
        for turn, size in ((-68, .85), (68, .85), (0, 1)))


@ingredient(4, "#86993c", "#5e6e26")
def fenugreek_leaf(piece):
    return piece.body(blob(5.6, .35, 6, .6), stroke("M-4 0H4", tone(piece.colour, .35), .6), gloss=0, line=.6, lift=.8)


@ingredient(15, "#b0602c", "#8a421c")
def cinnamon(piece):
    bark = tone(piece.colour, -.42)
    return piece.body(slab(58, 13, 4), stroke("M-29 .5Q0 -1.5 25 .5", bark, 1.6), stroke("M-22 -3.5H2M-6 4H18", bark, .6, .6),
                      ellipse(4, 6.5, tone(piece.colour, .3), 26), stroke("M26 0q-2 -4 1 -4M26 0q-2 4 1 4", bark, 1.2), gloss=.3, lift=2.2)


@ingredient(7, "#a9c765", "#93a04a")
def cardamom(piece):
    return piece.body("M-12 0C-6 -9 6 -8 12 0C6 8 -6 9 -12 0Z", stroke("M-11 0H11M-11 0Q0 -6 11 0M-11 0Q0 6 11 0", tone(piece.colour, -.25), .7),
                      disc(2.4, piece.paint("#8a6a34"), 12), gloss=.35)


@ingredient(6, "#6e3a20", "#522812")
def clove(piece):
    return piece.marks(tube("M-9 0H4M4 0l3 -3.4M4 0l3 3.4", piece.colour, 2.4, .6), disc(2.8, dome(tone(piece.colour, .25)), 7.5))


@ingredient(3.4, "#4a3a32", "#382a22")
def peppercorn(piece):
    return piece.body(blob(3.6, .14, 7), gloss=.35, line=.6, lift=.8)


@ingredient(2.2, "#5a2e20", "#32201a")
def mustard_seed(piece):
    return disc(2.7, "#e8b45c", opacity=.4) + disc(2.2, piece.colour) + glint(-.7, -.8, .8, .6)


@ingredient(3, "#b58746", "#8a5626")
def cumin_seed(piece):
    return piece.body(moved(oval(1, 1, 12), scale=(5.8, 1.7)), gloss=0, line=.6, lift=.6) + piece.marks(
        stroke("M-4 0H4", tone(piece.colour, .45), .6))


@ingredient(3.6, "#d9b56a", "#b07c36")
def coriander_seed(piece):
    return piece.body(oval(4, 3.6, 14), gloss=.3, line=.6, lift=.8) + piece.marks(
        stroke("M-3.6 0H3.6M-3.6 0Q0 -4 3.6 0M-3.6 0Q0 4 3.6 0", tone(piece.colour, -.25), .45))


@ingredient(2.4, "#fdf0cf", "#e6b768")
def sesame_seed(piece):
    return piece.body(rounded([(-4, -2.8), (6, 0), (-4, 2.8)], steps=4), gloss=0, line=.5, lift=.6)


@ingredient(4, "#ea4a0c")
def saffron_strand(piece):
    return piece.marks(path(f"M-7 0Q0 {rng.uniform(-6, -2):.1f} 7 -1L7.5 1.2Q0 -2 -7 0Z", piece.colour, stroke=piece.colour, stroke_width=.6))


@ingredient(1.6, "#8a4a1c")
def speck(piece):
    """Any crumb or fleck: `speck(colour=GREEN)`."""
    return piece.marks(ellipse(rng.uniform(.8, 2), rng.uniform(.6, 1.1), piece.colour))
