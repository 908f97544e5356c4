"""The shaker, and for each spice its label (in front of the glass), its filling (behind it) and one grain."""
from kit import *

JAR = "M-38 -48Q-52 -40 -52 -22V68Q-52 87 -33 87H33Q52 87 52 68V-22Q52 -40 38 -48Z"
FILLING = "M-47 -24Q-20 -40 6 -34Q30 -27 47 -28V66Q47 82 31 82H-31Q-47 82 -47 66Z"


def shaker(is_open):
    glass = (path(JAR, linear((0, WHITE, .5), (.2, GLASS, .08), (.75, GLASS, .04), (1, "#6aa9c6", .45), to=(1, 0)))
             + path("M-38 -48Q-50 -41 -51 -28H51Q50 -41 38 -48Z", GLASS, opacity=.45) + stroke(JAR, WHITE, 6, .5) + stroke(JAR, "#4f86a3", 2.2)
             + path(ribbon("M-41 -30Q-45 20 -41 74", 7), WHITE, opacity=.75))
    holes = "".join(ellipse(3, 2.3, "#36404e", x, y) for x, y in ((-22, -72), (-11, -76), (0, -77), (11, -76), (22, -72), (-14, -67), (0, -68), (14, -67)))
    top = (solid("M-39 -58C-39 -94 39 -94 39 -58Z", STEEL, 2, 0, holes, metal(STEEL)) if is_open
           else solid(moved(oval(9, 6), y=-87), RED, 1.8) + solid("M-41 -58C-42 -94 42 -94 41 -58Z", RED))
    collar = solid(moved(slab(88, 15, 5), y=-53), STEEL, 2, 0, "".join(box(x, -60, 1.2, 15, 0, SHADOW, opacity=.2) for x in range(-38, 40, 6)), metal(STEEL))
    return stroke("M54 -16V69Q54 90 33 90H-30", SHADOW, 4, .4, filter=blur(1.6)) + glass + top + collar


def label(words, band, emblem):
    """Children who cannot read go by the emblem: the thing the spice is made from."""
    paper = "M-51 20Q0 27 51 20V64Q0 73 -51 64Z"
    badge = disc(21, CREAM, stroke=band, stroke_width=3) + clipped(oval(19.5), emblem) + ring(22.8, tone(band, -.5), 1)
    lines = words.count("\n") + 1
    return (group(badge, y=4, filter=shadow(1.2))
            + path(paper, linear((0, tone(band, .2)), (.6, band), (1, tone(band, -.2)), to=(1, 0)), stroke=tone(band, -.5), stroke_width=1.5)
            + lettering(words, 24 if lines == 1 else 18.5, WHITE, tone(band, -.6), 92, y=46, leading=.92))


def ground(colour):
    return group(path(FILLING, dome(colour), filter=relief(.4, 1.3, 0, tone(colour, -.25))), filter=puff(7, tone(colour, -.4), .4, .25))


def whole(seed):
    rows = [(x + rng.uniform(-2, 2), y + rng.uniform(-2, 2)) for y in range(-38, 88, 5) for x in range(-48, 52, 6)]
    return path(FILLING, tone(seed.colour, -.3)) + clipped(FILLING, place(seed(size=1.25), rows))


def grain(colour):
    """A pinch, not a bead: a soft cloud of dust with a few specks in it, light and dark."""
    def pinch():
        cloud = disc(10.5, radial((0, colour, .55), (.6, colour, .3), (1, colour, 0)))
        specks = "".join(disc(rng.uniform(1.4, 2.6), tone(colour, rng.uniform(-.3, .35)), *polar(rng.uniform(0, 6.5), rng.uniform(0, 360)))
                         for _ in range(9))
        return cloud + specks
    return picture(24, 24, pinch)


def labelled(words, band, emblem):
    return picture(120, 190, lambda: label(words, band, emblem()))


def filling(draw):
    return picture(120, 190, draw)


def one(kind, size, turn=-35):
    return lambda: kind(size=size).draw(turn=turn)


def few(kind, size, count=3):
    return lambda: scatter(kind(size=size), count, 19, evenness=10)


def mango():
    return (solid("M4 -13C20 -10 16 14 -8 15Q-15 14 -10 7C-12 -6 -6 -15 4 -13Z", "#9ccb3a", 1.2)
            + group(curry_leaf(size=.4).draw(turn=70), x=-4, y=-13))


def turmeric_root():
    return tube("M-12 7Q0 2 11 -7M-2 2L-5 -9M4 -2L11 6", "#d9963c", 7, 1) + disc(3.6, TURMERIC, 11, -7)


def powdered(words, band, colour, emblem):
    return labelled(words, band, emblem), filling(lambda: ground(colour)), grain(colour)


def seeds(words, band, seed, count=4):
    return (labelled(words, band, few(seed, 6 / seed.radius, count)), filling(lambda: whole(seed)),
            picture(24, 24, lambda: seed(size=5.4 / seed.radius).draw(turn=30)))


SPICES = {
    ("salt_1.png", "salt_2.png", "salt_3.png"): powdered("Salt", BLUE, SALT, lambda: disc(20, "#bfe3fa") + few(sugar, 1.8, 5)()),
    ("pepper_1.png", "pepper_2.png", "pepper_3.png"): powdered("Pepper", TEAL, BLACK_PEPPER, few(peppercorn, 1.7, 4)),
    ("turmeric_powder_1.png", "turmeric_powder_2.png", "turmeric_powder_3.png"): powdered("Turmeric", PURPLE, TURMERIC, turmeric_root),
    ("chilli_powder_1.png", "chilli_powder_2.png", "chilli_powder_3.png"): powdered("Chilli\nPowder", GREEN, CHILLI_POWDER, one(dry_chilli, .6)),
    ("cinnamon_powder_1.png", "cinnamon_powder_2.png", "cinnamon_powder_3.png"):
        powdered("Cinnamon\nPowder", TEAL, CINNAMON_POWDER, one(cinnamon, .62)),
    ("clove_powder_1.png", "clove_powder_2.png", "clove_powder_3.png"): powdered("Clove\nPowder", SAFFRON, CLOVE_POWDER, one(clove, 1.5)),
    ("coriander_powder_1.png", "coriander_powder_2.png", "coriander_powder_3.png"):
        powdered("Coriander\nPowder", GREEN, CORIANDER_POWDER, one(coriander_leaf, 1, 0)),
    ("cumin_powder_1.png", "cumin_powder_2.png", "cumin_powder_3.png"): powdered("Cumin\nPowder", BLUE, CUMIN_POWDER, few(cumin_seed, 1.8, 4)),
    ("dry_mango_powder_1.png", "dry_mango_powder_2.png", "dry_mango_powder_3.png"): powdered("Dry Mango\nPowder", SAFFRON, DRY_MANGO_POWDER, mango),
    ("hot_spices_1.png", "hot_spices_2.png", "hot_spices_3.png"):
        powdered("Garam\nMasala", RED, GARAM_MASALA, lambda: cinnamon(size=.55).draw(0, -5, -20) + cardamom.draw(1, 6, 15)),
    ("sambar_masala_1.png", "sambar_masala_2.png", "sambar_masala_3.png"): powdered("Sambar\nMasala", TEAL, SAMBAR_MASALA, one(curry_leaf, .8, 40)),
    ("pavbhaji_msala_1.png", "pavbhaji_msala_2.png"): powdered("Pav Bhaji\nMasala", PURPLE, PAV_BHAJI_MASALA, lambda: group(pav(), scale=.2)),
    ("cumin_seed_1.png", "cumin_seed_2.png", "cumin_seed_3.png"): seeds("Cumin\nSeeds", RED, cumin_seed),
    ("coriander_seed_1.png", "coriander_seed_2.png", "coriander_seed_3.png"): seeds("Coriander\nSeeds", GREEN, coriander_seed),
    ("mustard_seed_1.png", "mustard_seed_2.png", "mustard_seed_3.png"): seeds("Mustard\nSeeds", SAFFRON, mustard_seed),
    ("sesame_seed_1.png", "sesame_seed_2.png", "sesame_seed_3.png"): seeds("Sesame\nSeeds", PURPLE, sesame_seed),
    ("fenugreek_leaf_1.png", "fenugreek_leaf_2.png", "fenugreek_leaf_3.png"): seeds("Fenugreek\nLeaves", RED, fenugreek_leaf),
}

RECIPES = {
    "bottle_1.png": picture(120, 190, lambda: shaker(is_open=False)),
    "bottle_2.png": picture(120, 190, lambda: shaker(is_open=True)),
    **{name: recipe for names, recipes in SPICES.items() for name, recipe in zip(names, recipes)},
}
