"""Pulses, nuts, dairy and sweet things."""
from .colour import tone
from .ingredient import ingredient
from .recipe import rng
from .shapes import blob, oval, shard
from .svg import disc, ellipse, path, stroke


@ingredient(9.5, "#efcd8e", "#e9a445")
def chick_pea(piece):
    return piece.body("M0 -12.5Q2.5 -12 4 -9.5C14 -6 12 10 0 10.5C-12 10 -14 -6 -4 -9.5Q-2.5 -12 0 -12.5Z",
                      stroke("M0 -9Q3.5 -2 1 5", tone(piece.colour, -.26), 1.1, .8), gloss=.45 + .35 * piece.cooked)


@ingredient(4.4, "#fbc53c", "#f2b636")
def toor_dal(piece):
    return piece.body(oval(5, 4.4, 16), line=.7, gloss=.5, lift=1)


@ingredient(4, "#fdf3d9", "#f3dfae")
def urad_dal(piece):
    return piece.body(oval(5.2, 3.5, 16), ellipse(1.8, .8, tone(piece.colour, -.3), 0, 2.4), line=.7, gloss=.6, lift=1)


@ingredient(7.5, "#dd8f70", "#b55a2e")
def peanut(piece):
    seam = stroke("M-10 0Q0 2 10 0", tone(piece.colour, -.22), .9)
    split = ellipse(11, 7, piece.paint("#fbe6b8", "#ecbc6c")) + seam
    return piece.body("M-10.5 0C-10.5 -8 5 -8.5 10 -2Q11.5 0 10 2C5 8.5 -10.5 8 -10.5 0Z", split if rng.random() < .3 else seam, gloss=.5)


@ingredient(13, "#d08a2e", "#9c5618")
def jaggery(piece):
    crumbs = "".join(disc(rng.uniform(.5, 1.3), tone(piece.colour, rng.choice((-.25, .4))), rng.uniform(-11, 11), rng.uniform(-10, 10))
                     for _ in range(22))
    return piece.chunk(shard(24, 21, .55, .14), crumbs, side=tone(piece.colour, -.26), height=7, gloss=.2)


@ingredient(24, "#ffe985", "#ffd84d")
def butter(piece):
    """Cooking melts it."""
    ridges = "".join(stroke(f"M-16 {y}Q0 {y - 3} 16 {y}", tone(piece.colour, -.1), 1.4, 1 - piece.cooked) for y in (-7, 1, 9))
    left = 1 - .4 * piece.cooked
    return piece.chunk(shard(46 * left, 36 * left, .06, .14 + .3 * piece.cooked), ridges, side=piece.paint("#f7cc48", "#f7c232"),
                       height=10 - 7 * piece.cooked, gloss=.85)


@ingredient(7, "#fffcf0", "#fbeecb")
def curd(piece):
    """A crumb of curdled milk."""
    return piece.body(blob(7.5, .35, 8), gloss=.5, line=.4, lift=.9)


@ingredient(3, "#ffffff", "#fff0c8")
def sugar(piece):
    return piece.marks(path(shard(4.8, 4.8, .2, .1), piece.colour, stroke=piece.paint("#c9d3e2"), stroke_width=.6))


@ingredient(4.5, "#9ccb4a")
def pistachio(piece):
    return piece.body("M-7 0Q0 -5 7 0Q0 4 -7 0Z", stroke("M-7 1Q0 4.5 7 1", piece.paint("#9a5a7a"), 1.4), line=.6, gloss=.3, lift=.8)
