"""How each dish is laid out."""
from functools import partial

import kit
from clay import Skin, Table, egg, hoop
from kit import BRASS, COPPER, picture, seeded

from .breads import *
from .morsels import *
from .ware import *

SILVER = "#d3dce6"
CORIANDER = kit.coriander_leaf(size=1.35)
CHOPPED_HERBS = kit.fenugreek_leaf(colour="#4db432", size=1.05)


def salad(table, x, y):
    for step, radius in enumerate((40, 36, 31)):
        table.serve(*onion_ring(radius), (x + step * 30, y - step * 9, FLOOR + 12 + step * 5), lean=-14 * min(step, 1), tip=10)


def tempering(table, bowl, leaves):
    table.garnish(kit.mustard_seed, round(bowl.radius / 3.5), *bowl.spot(.7))
    table.garnish(kit.curry_leaf(size=1.25), leaves, *bowl.spot(.42))


def sambar(table, bowl, skin):
    bowl.lay(table, skin)
    bowl.fill(table, sauce("#e8801c"), 2, 1.2)
    table.tumble([carrot, drumstick, pumpkin, red_pepper], round(bowl.radius ** 2 / 1150), *bowl.spot(.66), jumble=14)
    table.garnish(kit.toor_dal(sauce="#e8801c"), 16, *bowl.spot(.8))
    tempering(table, bowl, 2)
    table.garnish(CHOPPED_HERBS, 8, *bowl.spot(.7))


def chutney(table, bowl, skin, colour, flecks=None):
    bowl.lay(table, skin)
    bowl.fill(table, sauce(colour, .15, 1.5, flecks), 16, 2.5, 9)
    tempering(table, bowl, 2)


def chhole_bhature(table):
    thali(table, polished(SILVER))
    bowl = Bowl(168, 10, 132, 100)
    bowl.lay(table, polished(COPPER, .09))
    table.serve(*bhatura(), (-62, 120, 128), tip=42, lean=6, turn=15)
    table.serve(*bhatura(), (-142, -38, 84), tip=16, lean=-6, turn=-20)
    bowl.fill(table, sauce("#b9521a"), 22, 3)
    table.tumble([chick_pea], 58, *bowl.spot(.84), lift=1)
    table.tumble([chick_pea], 14, *bowl.spot(.46), lift=4)
    table.tumble([ginger_strip], 3, *bowl.spot(.2), lift=4, jumble=12)
    table.garnish(CHOPPED_HERBS, 14, *bowl.spot(.75))
    table.garnish(CORIANDER, 3, *bowl.spot(.2))
    salad(table, -20, -184)
    table.serve(*lemon_half(), (128, -158, 46), tip=34, lean=-10)
    table.serve(*chilli(size=.85), (-112, -192, 20), roll=-80, turn=-18)


def kadai_paneer(table):
    board(table)
    kadai = Bowl(0, 36, 232, 150, 16)
    kadai.lay(table, polished(COPPER, .1))
    for side in (-1, 1):
        table.lay(hoop(50, 8.5), polished(BRASS), (side * 262, 36, 186), lean=-side * 36)
    kadai.fill(table, sauce("#dd4c16", coarse=1.4), 30, 4.5, 16)
    table.tumble([paneer, green_pepper, paneer, onion_petal, paneer, red_pepper, green_pepper], 40, *kadai.spot(.8), lift=6, jumble=24)
    table.tumble([paneer, paneer, green_pepper], 7, *kadai.spot(.36), lift=10, jumble=20)
    table.tumble([ginger_strip], 5, *kadai.spot(.2), lift=4, jumble=12)
    table.garnish(CHOPPED_HERBS, 36, *kadai.spot(.8))
    table.garnish(kit.coriander_leaf(size=1.6), 3, *kadai.spot(.12))
    table.serve(*lemon_half(), (236, -104, 52), tip=34, lean=-10)
    table.serve(*chilli("#dc2a1a"), (-214, -116, 29), roll=-80, turn=-32)


def idli_sambar(table):
    thali(table, polished(SILVER))
    leaf_liner(table, 292)
    sambar(table, Bowl(146, 76, 128, 100), polished(BRASS))
    chutney(table, Bowl(176, -118, 72, 54), polished(SILVER), "#f8f7e2", "#7fae48")
    table.serve(*idli(), (-84, 130, 78), tip=46, lean=4)
    table.serve(*idli(), (-196, 44, 66), tip=30, lean=12)
    table.serve(*idli(), (-66, 4, 74), tip=32, lean=-8)
    table.serve(*idli(), (-150, -104, 48), tip=6)
    table.serve(*idli(), (6, -132, 50), tip=12, lean=6)
    table.garnish(CORIANDER, 1, -66, 10, 4)
    table.garnish(kit.speck(colour="#e2641e", size=1.2), 16, 6, -132, 26)
    table.garnish(kit.curry_leaf(size=1.3), 1, -150, -108, 4)


def medu_vada_plate(table):
    platter(table, china_platter("#2f6fd0"))
    leaf_liner(table, 262)
    sambar(table, Bowl(142, 96, 104, 88), polished(SILVER))
    chutney(table, Bowl(182, -76, 82, 60), polished(SILVER), "#f8f7e2", "#7fae48")
    table.serve(*medu_vada(), (-62, 118, 94), tip=54, lean=6)
    table.serve(*medu_vada(), (-186, 48, 78), tip=40, lean=18)
    table.serve(*medu_vada(), (-146, -94, 50), tip=8)
    table.serve(*medu_vada(), (-6, -84, 72), tip=30, lean=14)
    table.garnish(kit.curry_leaf(size=1.4), 2, 62, -178, 16)


def pav_bhaji(table):
    thali(table, polished(SILVER))
    bowl = Bowl(-122, 20, 168, 84)
    bowl.lay(table, china_bowl("#17a5a8", 168, 84))
    bowl.fill(table, sauce("#dc4e1a", .8, 2), 34, 5.5)
    table.tumble([pea], 20, *bowl.spot(.82), lift=0)
    table.drop(*butter(), -122, 20, 10, turn=28, tip=6)
    table.tumble([chopped_onion], 13, -60, -50, 34, lift=3)
    table.garnish(CHOPPED_HERBS, 26, *bowl.spot(.85))
    table.garnish(CORIANDER, 3, -188, 0, 22)
    table.serve(*pav(1.12), (150, 104, 86), turn=-12, tip=20)
    table.serve(*pav(1.12), (190, -52, 60), turn=-24)
    table.garnish(CHOPPED_HERBS, 7, 190, -52, 44)
    table.garnish(CHOPPED_HERBS, 6, 150, 90, 44)
    for count, radius in ((26, 48), (12, 28), (4, 12)):
        table.tumble([chopped_onion], count, 0, -186, radius, lift=4)
    table.serve(*lemon_half(), (104, -176, 46), tip=34, lean=-10)


def _vada_in_pav(table, x, y, turn):
    table.serve(*pav(1.42, (-99, -12)), (x, y, FLOOR + 66), turn=turn)
    table.serve(*dollop(116, "#58a82c", .11), (x, y - 4, FLOOR + 52))
    table.serve(*batata_vada(), (x, y - 18, FLOOR + 98), turn=turn)
    table.serve(*dry_chutney(30), (x + 30, y - 66, FLOOR + 126))
    table.serve(*pav(1.42, (2, 99)), (x, y + 12, FLOOR + 142), turn=turn, tip=-13, lean=turn / 4)


def vada_pav(table):
    platter(table, china_platter("#1d9fb0"))
    paper(table, 5)
    _vada_in_pav(table, 128, 66, -14)
    _vada_in_pav(table, -122, -14, 12)
    table.serve(*dry_chutney(50), (186, -104, 16))
    table.serve(*chilli(blistered=.7), (58, -140, 24), roll=-80, turn=16)
    table.serve(*chilli(blistered=.7), (20, -186, 26), roll=-80, turn=-4)


def rasgulla_bowl(table):
    platter(table, polished(BRASS, .04))
    bowl = Bowl(0, 10, 226, 128)
    bowl.lay(table, china_bowl("#2f62cc", 226, 128))
    bowl.fill(table, Skin("#f8d470", 1, ((46, .1),), line=.3), 0, .5, 20)
    balls = [(*kit.polar(146, 360 * i / 7 + 12), 142) for i in range(7)] + [(*kit.polar(64, 120 * i + 30), 206) for i in range(3)]
    for x, y, z in balls:
        table.serve(*rasgulla(), (x, y + 10, z))
    for x, y, _ in balls:
        table.garnish(kit.pistachio(size=1.5), 3, x, y, 24)
        table.garnish(kit.saffron_strand(size=1.7), 2, x, y, 28)
    table.garnish(kit.saffron_strand(size=1.5), 30, *bowl.spot(.92))


DISHES = {"chhole_bhature": chhole_bhature, "kadai_paneer": kadai_paneer, "idli_sambar": idli_sambar, "medu_vada": medu_vada_plate,
          "pav_bhaji": pav_bhaji, "vada_pav": vada_pav, "rasgulla": rasgulla_bowl}


def _laid(dish):
    table = Table()
    with seeded(dish):
        DISHES[dish](table)
    return table


def served(dish, width=720):
    """A whole dish about the origin. At its full width it is 480 high, and stands on y = 70."""
    return kit.group(_laid(dish).drawing(4 * width / 720), scale=width / 720)


def _layer(dish, draw):
    return picture(720, 480, lambda: draw(_laid(dish)))


RECIPES = {f"{dish}{number}.png": _layer(dish, draw) for dish in DISHES for number, draw in ((1, Table.ware_drawing), (2, Table.food_drawing))}
