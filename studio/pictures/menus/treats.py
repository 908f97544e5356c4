"""A small portion of each dish, about 60 across: they shower up when a step is done."""
from kit import *


def _in_a_bowl(colour, contents):
    return vessel(29, colour, 4.5, CREAM, lift=0) + contents


def _chhole():
    return _in_a_bowl(BLUE, disc(24, dome(MASALA)) + heap(chick_pea(cooked=1, sauce=MASALA, soak=.15, size=.6), 24) + coriander_leaf(size=.6).draw())


def _kadai_paneer():
    peppers = place(green_pepper(size=.55), [polar(16, turn) for turn in (30, 150, 270)])
    cubes = place(paneer(size=.56), [polar(12, turn) for turn in (90, 210, 330)])
    return _in_a_bowl(COPPER, disc(24, dome(TOMATO_GRAVY)) + peppers + cubes)


def _pav_bhaji():
    peas = place(pea(size=.6), [polar(17, turn) for turn in range(10, 360, 72)])
    return _in_a_bowl(TEAL, group(mash(BHAJI, 50), scale=.5) + peas + butter(size=.34).draw(0, 0, 15))


def _vada_pav():
    heel = group(solid(slab(108, 26, 13), "#f6cf8a", 3), y=42) + group(solid(blob(56, .12, 14, .2), GREEN_CHUTNEY, 3), y=27)
    crown = "M-56 -4C-58 -40 -34 -54 0 -54C34 -54 58 -40 56 -4Q50 6 0 6Q-50 6 -56 -4Z"
    return group(heel, group(batata_vada(50, squash=.48), y=11), solid(crown, "#eda03e", 3), face(62, "laugh", y=-22), scale=.52)


TREATS = (
    _chhole,
    _kadai_paneer,
    lambda: idli(30, .86) + face(42, "grin", y=1),
    lambda: medu_vada(29),
    _pav_bhaji,
    _vada_pav,
    lambda: rasgulla(28) + pistachio(size=.7).draw(-3, -21, 20) + saffron_strand(size=.7).draw(7, -19, 60) + face(40, "yum", y=3),
)

RECIPES = {f"food_particle{dish}.png": picture(64, 64, treat) for dish, treat in enumerate(TREATS, 1)}
