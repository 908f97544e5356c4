"""Vegetables: chopped for the pan, and a few whole for stalls and garnish."""
from .colour import mix, tone
from .ingredient import ingredient
from .light import glow, tube
from .recipe import rng
from .shapes import blob, oval, polar, rounded, shard
from .svg import around, clipped, disc, ellipse, group, mirrored, path, ring, stroke

STALK = "#4f9a2a"


@ingredient(9, "#fdf2f8", "#eeb04a")
def onion(piece):
    skin = piece.paint(mix("#b23f8c", "#c9803c", min(1, piece.cooked * 1.5)), "#b0601c")
    layers = stroke("M-12 -4Q0 -11 12 -4", skin, 5.5) + stroke("M-11 3Q0 -3 11 3M-9 8Q0 3 9 8", skin, .9, .5)
    return piece.chunk(rounded([(-10, -6), (0, -8.5), (10, -6), (rng.uniform(5, 8), 7), (rng.uniform(-8, -5), 7)], .2), layers,
                       side=mix(skin, piece.colour, .55), height=3.2 - 1.4 * piece.cooked)


@ingredient(22, "#fbe6f3", "#e9a83f")
def onion_ring(piece):
    skin = piece.paint("#b23f8c", "#a8561a")
    return (group(ring(19, "#4a1c08", 9, .2), x=1, y=2.5) + ring(19, tone(skin, -.25), 8) + ring(18.8, skin, 6.4)
            + ring(17.8, piece.colour, 4.2) + ring(17.8, skin, .7, .5))


@ingredient(10, "#f5452c", "#d63e14")
def tomato(piece):
    pulp = ellipse(8, 5.5, piece.paint("#ff8a55"), 1, 5)
    seeds = "".join(ellipse(1.1, 1.9, piece.paint("#ffe27a"), x, y) for x, y in ((-3, 4.5), (1, 3), (4.6, 4.8)))
    return piece.chunk(shard(19, 17, .4, .3 + .15 * piece.cooked), pulp + seeds if rng.random() < .65 else "",
                       side=piece.paint("#d21f18", "#b02a0e"), height=4 - 2 * piece.cooked, gloss=.8)


@ingredient(10, "#5cc13a", "#6b9626")
def green_pepper(piece):
    return piece.chunk(shard(22, 15, .3), stroke("M-13 7Q0 2 13 7", piece.paint("#c9ee8c"), 4.5),
                       ellipse(7, 4, glow("#4a2c0a", piece.cooked * .7), 2, -2), side=piece.paint("#2c8a26"), gloss=.85)


@ingredient(15, "#fffaea", "#ffe6a4")
def paneer(piece):
    pores = "".join(disc(.7, tone(piece.colour, -.14), rng.uniform(-9, 9), rng.uniform(-9, 9)) for _ in range(7))
    sear = "".join(ellipse(10, 7, glow("#e08a1e", piece.cooked * .8), rng.uniform(-8, 8), rng.uniform(-8, 8)) for _ in range(3))
    return piece.chunk(shard(26, 26, .1, .16), pores, sear, side=piece.paint("#eedcb4", "#d98d30"), height=7)


@ingredient(13, "#fbe7a0", "#f8d264")
def potato(piece):
    peel = stroke("M-15 -9Q0 -13 15 -9", piece.paint("#c08f4e", "#d9a548"), 5, 1 - piece.cooked)
    return piece.chunk(shard(25, 22, .4, .24 + .18 * piece.cooked), peel, side=piece.paint("#e5c273", "#dfaa42"),
                       height=6, gloss=.45)


@ingredient(6, "#7fd13b", "#6fae2c")
def pea(piece):
    return piece.body(blob(6.3, .04, 6), line=.9)


@ingredient(10, "#ff7a14", "#ec6a10")
def carrot(piece):
    """A coin, or a half-moon, cut across the root: its paler core ringed by the orange, and a cut side to stand on."""
    tilt = rng.uniform(.72, 1)
    half = rng.random() < .4
    core, rind = piece.paint("#ffbe5c"), tone(piece.colour, -.12)
    outline = [(x, y * tilt) for x, y in ([polar(10.5, a) for a in range(0, 181, 15)] if half else oval(10.5))]
    rays = "".join(stroke(f"M{x1:.2f} {y1 * tilt:.2f}L{x2:.2f} {y2 * tilt:.2f}", core, .8, .7)
                   for x1, y1, x2, y2 in ((*polar(5.6, a), *polar(8.4, a)) for a in range(20, 360, 45)))
    marks = (ellipse(9.4, 9.4 * tilt, rind, opacity=.45) + ellipse(5.4, 5.4 * tilt, core, stroke=tone(piece.colour, -.2), stroke_width=.7)
             + ellipse(2.2, 2.2 * tilt, piece.paint("#ffd98a")) + rays)
    return piece.chunk(outline, marks, side=piece.paint("#e0600c", "#c95a10"), height=4.5, gloss=.5)


@ingredient(8.5, "#56b63a", "#5f942a")
def french_bean(piece):
    return piece.body(rounded([(-12, -4.4), (15, -4.4), (12, 4.4), (-15, 4.4)], .14), stroke("M-13 0H10", tone(piece.colour, -.25), .9),
                      ellipse(3, 5, piece.paint("#cdf09a"), 12.5), disc(1.4, piece.paint("#7cc244"), 12))


@ingredient(15, "#7f9436", "#6f7a2c")
def drumstick(piece):
    """A length of the long ridged pod: olive, knobbly where the seeds sit, cut square at both ends to show its pale pith."""
    dark, light = tone(piece.colour, -.32), tone(piece.colour, .3)
    ridges = "".join(stroke(f"M-23 {y}Q0 {y + bend} 23 {y}", dark, 1.1) + stroke(f"M-23 {y - 1.1}Q0 {y - 1.1 + bend} 23 {y - 1.1}", light, .7, .8)
                     for y, bend in ((-3.4, -.6), (.2, 0), (3.6, .6)))
    def end(x):
        pith = piece.paint("#eef0c2", "#d9cf8a")
        return (ellipse(3.2, 6.2, pith, x, stroke=tone(piece.colour, -.25), stroke_width=.8)
                + path("M0 -3L2.2 2L-2.2 2Z", piece.paint("#b7bf6a"), transform=f"translate({x} 0)"))
    pod = "M-24 -6Q-12 -7.6 -6 -6.2Q0 -7.8 6 -6.2Q12 -7.6 24 -6V6Q12 7.6 6 6.2Q0 7.8 -6 6.2Q-12 7.6 -24 6Z"
    return piece.body(pod, ridges, end(-24), end(24), gloss=.35, lift=2.4)


@ingredient(10, "#fff6e2", "#e9b35a")
def garlic(piece):
    crease = piece.paint("#d9bfa8", "#b5762c")
    return piece.body("M-14 5Q-15 -8 -2 -9Q8 -9 16 -11Q14 -4 10 1Q2 10 -10 8Q-13 8 -14 5Z",
                      stroke("M-11 4Q0 2 13 -8M-11 1Q-3 -5 10 -8", crease, .9), disc(3.4, crease, -14, 6))


@ingredient(7, "#f5d777", "#dca03c")
def ginger(piece):
    return piece.chunk(shard(21, 6.5, .3, .15), stroke("M-9 0H7", tone(piece.colour, -.15), .7),
                       disc(5, piece.paint("#b98649"), 13), height=2.6, gloss=.4)


def _chilli(piece, stalk, *marks):
    return (piece.marks(tube("M-24 -1Q-32 -1 -35 -8", stalk, 2.2, .7))
            + piece.body("M-25 -4Q-22 -8 -12 -7Q14 -8 33 9Q12 2 -12 6Q-26 8 -25 -4Z", *marks, ellipse(5, 8, stalk, -25), gloss=.8))


@ingredient(16, "#43b22c", "#5c8c22")
def green_chilli(piece):
    return _chilli(piece, piece.paint("#2f7a22"))


@ingredient(16, "#d3231a", "#96190e")
def dry_chilli(piece):
    return _chilli(piece, piece.paint("#94763a"), stroke("M-14 -5q3 4 0 9M-4 -6q3 4 1 8M7 -4q3 3 1 6M-16 1Q0 -1 18 2",
                                                         tone(piece.colour, -.35), .9, .8))


@ingredient(6.5, "#1d6e18", "#4f7a1c")
def chopped_chilli(piece):
    """A thin ring: a glossy dark skin round a pale wall, and in the hollow the white pith with its cream seeds. Some
    are cut on the slant, or lie tipped. No stalk ends: in a heap they read as peas."""
    hollow, seed = piece.paint("#e4f1c0"), piece.paint("#fffbe2", "#f1d58a")
    # One draw of chance decides both the slant and which seeds show, so that whatever is scattered after a ring
    # keeps its place.
    chance = rng.random()
    across, slant = 6.2, .6 + .32 * chance
    inner = across - 1.5

    def sliced(r, fill, x=0, y=0):
        return ellipse(r, r * slant, fill, x, y)
    # The hollow is shaded under its sunward wall, and the seeds cling to the pith that runs across it.
    shade = clipped(oval(inner, inner * slant), sliced(inner, piece.paint("#8fbf5a"), -1.1, -1.1 * slant))
    pith = stroke(f"M{-inner * .6} {-inner * slant * .5}Q0 {inner * slant * .2} {inner * .6} {inner * slant * .5}", piece.paint("#fbfbe4"), 1)
    seeds = "".join(ellipse(1.4, 1, seed, x, y * slant, stroke=piece.paint("#c4a868"), stroke_width=.35)
                    for i, (x, y) in enumerate(((-2.3, -1.5), (0, .1), (2.3, 1.6), (-.6, 2.3), (1.3, -1.9))) if (chance * 7 ** i) % 1 < .8)
    return piece.body(oval(across, across * slant), sliced(across - .9, piece.paint("#3f9a2a")),
                      shade + sliced(inner - .4, hollow, .5, .5 * slant), pith, seeds, gloss=.95, line=.9, lift=1.2)


@ingredient(9, "#fffdf6", "#efc57e")
def coconut(piece):
    return piece.chunk("M-13 -1Q0 -10 13 -1L10 6Q0 1 -10 6Z", stroke("M-14 -1Q0 -10.5 14 -1", piece.paint("#7a4422", "#5e2f14"), 4.6),
                       side=piece.paint("#e6d8c4", "#c98f44"), height=3, gloss=0)


@ingredient(20, "#ffd92e")
def lemon_wedge(piece):
    segments = "".join(path(rounded([(0, -5), *((x, y - 7) for x, y in (polar(23, a + 3), polar(24, a + 22), polar(23, a + 42)))], .3),
                            piece.paint("#ffe566")) for a in range(0, 180, 45))
    return piece.body("M-27 -8H27C27 28 -27 28 -27 -8Z", path("M-24 -8H24C24 24 -24 24 -24 -8Z", piece.paint("#fffbe0")),
                      group(segments, scale=(.92, .9), y=-.5), gloss=.3, lift=2.4)


@ingredient(26, "#ffd92e")
def whole_lemon(piece):
    return piece.body("M-31 0Q-30 -4 -26 -6C-18 -27 18 -27 26 -6Q32 -3 31 1Q30 4 26 6C18 27 -18 27 -26 6Q-31 4 -31 0Z", line=1.6, lift=3)


@ingredient(28, "#f5402a")
def whole_tomato(piece):
    calyx = around(5, path("M0 0Q7 -5 15 0Q7 5 0 0Z", STALK, stroke=tone(STALK, -.4), stroke_width=1), 18)
    return (piece.body("M0 -22C36 -36 44 26 0 27C-44 26 -36 -36 0 -22Z", line=1.6, lift=3)
            + piece.marks(group(calyx, y=-20, scale=(1, .6)), tube("M0 -20Q0 -26 4 -29", STALK, 3, .8)))


@ingredient(28, "#c4539a")
def whole_onion(piece):
    veins = mirrored(stroke("M1 -30C4 -16 28 0 6 27M0 -30C2 -10 12 4 2 27", tone(piece.colour, .45), 1.1, .7))
    return (piece.marks(stroke("M0 26V33M-3 26L-6 32M3 26L6 32", "#c9a26a", 1.6))
            + piece.body("M-4 -36L0 -33L4 -36Q5 -24 16 -18C38 -4 28 27 0 27C-28 27 -38 -4 -16 -18Q-5 -24 -4 -36Z", veins, line=1.6, lift=3))


@ingredient(27, "#d9a863")
def whole_potato(piece):
    eyes = "".join(stroke(f"M{x} {y}q2 2 4 0", tone(piece.colour, -.35), 1.3) for x, y in ((-18, 4), (2, -10), (14, 7), (-4, 12)))
    return piece.body(blob(32, .1, 7, .74), eyes, gloss=.3, line=1.6, lift=3)
