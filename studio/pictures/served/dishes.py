"""How each dish is laid out."""
import kit
from clay import Table, hoop
from kit import picture, seeded

from .breads import *
from .morsels import *
from .ware import *

CORIANDER = kit.coriander_leaf(size=1.35)
CHOPPED_HERBS = kit.coriander_leaf(colour="#3fa82c", size=.5)


def onion_rings(table, x, y, floor=FLOOR):
    for step, radius in enumerate((38, 34, 29)):
        table.serve(*onion_ring(radius), (x + step * 26, y - step * 6, floor + 8 + step * 11), lean=8 * step, tip=3 * step)


def tempering(table, bowl, leaves):
    table.garnish(kit.mustard_seed, round(bowl.radius / 3.5), *bowl.spot(.7))
    table.garnish(kit.curry_leaf(size=1.25), leaves, *bowl.spot(.42))


def sambar(table, bowl):
    bowl.fill(table, sauce("#ea7c16"), 2, 1.2)
    # What went into the pan: carrot, drumstick, beans, onion and tomato, whose skin is the red.
    table.tumble([carrot, drumstick, french_bean, onion_petal, red_pepper], round(bowl.radius ** 2 / 1150), *bowl.spot(.66), jumble=14)
    table.garnish(kit.toor_dal(sauce="#ea7c16"), 16, *bowl.spot(.8))
    tempering(table, bowl, 2)
    table.garnish(CHOPPED_HERBS, 8, *bowl.spot(.7))


def coconut_chutney(table, bowl):
    bowl.fill(table, sauce("#f8f7e2", .15, 2, "#7fae48"), 20, 3, 9)
    tempering(table, bowl, 1)
    table.garnish(kit.dry_chilli(size=.8), 1, bowl.x + 18, bowl.y + 14, 4)


def chhole_bhature(table):
    thali(table, STEEL_WARE)
    bowl = Bowl(166, -22, 132, 96)
    bowl.lay(table, bowl.lined(COPPER_WARE, TIN_LINING))
    # The three that were fried, lying on the tray: nothing of them rises over its far rim, so that what is left of one
    # after a bite is still seen against the tray.
    for x, y, turn, lean in ((-150, 96, 15, 4), (-196, -62, -20, -5), (-50, -128, 40, 3)):
        table.serve(*bhatura(.76, .8), (x, y, FLOOR + 44), turn=turn, lean=lean)
    bowl.fill(table, sauce("#b84a12"), 26, 3)
    table.tumble([chick_pea], 62, *bowl.spot(.84), lift=0)
    table.tumble([chick_pea], 12, *bowl.spot(.5), lift=3)
    table.tumble([ginger_strip], 3, *bowl.spot(.3), lift=4, jumble=12)
    table.garnish(CHOPPED_HERBS, 10, *bowl.spot(.75))
    table.garnish(CORIANDER, 2, *bowl.spot(.16))
    onion_rings(table, 14, -200)
    table.serve(*lemon_half(), (146, -186, 44), tip=26, lean=-14)
    table.serve(*chilli(size=.85), (-128, -186, 20), roll=-80, turn=-24)


def kadai_paneer(table):
    board(table)
    table.lay(*napkin(228, 168, "#1486c8"), (0, -8, 19), turn=-7)
    kadai = Bowl(0, 14, 236, 128, 16)
    kadai.lay(table, kadai.lined(COPPER_WARE, TIN_LINING))
    for side in (-1, 1):
        table.lay(hoop(44, 8.5), BRASS_WARE, (side * 277, 14, 160), lean=-side * 28)
    kadai.fill(table, sauce("#e25410", coarse=1.3), 34, 4.5, 16)
    # Only green pepper and onion were fried for it; the tomato went into the gravy.
    table.tumble([green_pepper, onion_petal, green_pepper, onion_petal], 36, *kadai.spot(.85), lift=5, jumble=24)
    table.tumble([paneer], 19, *kadai.spot(.78), lift=5, jumble=22)
    table.tumble([green_pepper, onion_petal, green_pepper], 6, *kadai.spot(.55), lift=3, jumble=24)
    table.tumble([ginger_strip], 5, *kadai.spot(.24), lift=4, jumble=12)
    table.garnish(CHOPPED_HERBS, 26, *kadai.spot(.84))
    table.garnish(kit.coriander_leaf(size=1.7), 3, *kadai.spot(.1))
    table.serve(*lemon_half(), (218, -140, 52), tip=26, lean=-14)
    table.serve(*chilli("#dc2a1a", .9), (-178, -166, 31), roll=-80, turn=-30)


def idli_sambar(table):
    thali(table, STEEL_WARE)
    leaf_liner(table, 292)
    big, small = Bowl(140, 92, 128, 96), Bowl(178, -118, 72, 52)
    big.lay(table, BRASS_WARE)
    small.lay(table, BRASS_WARE)
    sambar(table, big)
    coconut_chutney(table, small)
    # The four from the steamer, none of them standing up over the far rim.
    table.serve(*idli(), (-200, 20, 34))
    table.serve(*idli(), (-144, -122, 34))
    table.serve(*idli("#ea7c16"), (22, -136, 34))
    table.garnish(kit.mustard_seed, 6, 26, -140, 26)
    table.garnish(kit.curry_leaf(size=1.1), 1, 28, -134, 4)
    table.serve(*idli(), (-66, -14, 88), tip=22, lean=10)
    table.garnish(CORIANDER, 2, -62, -16, 14)
    table.garnish(kit.speck(colour="#d9541a", size=1.1), 30, -62, -20, 36)


def medu_vada_plate(table):
    platter(table, china_platter("#2f6fd0"))
    leaf_liner(table, 262)
    big, small = Bowl(128, 104, 108, 92), Bowl(190, -88, 76, 60)
    for bowl in (big, small):
        # Glazed dark within: the sambar and the chutney are bright against it, and so is every bite.
        bowl.lay(table, bowl.painted("#cf5f2a", "#6e3220", .5))
    sambar(table, big)
    coconut_chutney(table, small)
    # The three that were fried, leaning on one another low enough to stay over the platter.
    table.serve(*medu_vada(), (-150, 44, 62), tip=22, lean=12)
    table.serve(*medu_vada(), (-176, -96, 50), tip=14, lean=6)
    table.serve(*medu_vada(), (-26, -92, 66), tip=30, lean=8)
    table.garnish(kit.curry_leaf(size=1.4), 2, 62, -172, 22)


def pav_bhaji(table):
    thali(table, STEEL_WARE)
    bowl = Bowl(-126, -6, 172, 96)
    bowl.lay(table, bowl.painted("#17b0b4", kit.CREAM))
    bowl.fill(table, sauce("#de5412", .8, 1.6), 42, 7)
    table.tumble([pea], 18, *bowl.spot(.82), lift=0)
    table.drop(*butter(), -126, -8, 12, turn=32, tip=4)
    table.tumble([chopped_onion], 9, -70, -86, 34, lift=3)
    table.garnish(CHOPPED_HERBS, 20, *bowl.spot(.85))
    table.garnish(CORIANDER, 3, -200, -26, 22)
    # The pav that was toasted in the pan, in its two halves: the top lies dome up, the bottom shows its buttered,
    # chilli-freckled cut. Both are low on the tray, so that what is left of one after a bite still lies on it, and the
    # bottom keeps clear of the wall. The roll reaches 42 below its middle.
    size = 1.26
    table.serve(*pan_toasted_pav(size, TOP), (136, 78, FLOOR - CUT * size + 1), turn=-10)
    table.serve(*pan_toasted_pav(size, BOTTOM), (186, -72, FLOOR + 42 * size + 5), turn=-12, tip=8)
    for count, radius in ((26, 48), (12, 28), (4, 12)):
        table.tumble([chopped_onion], count, 16, -200, radius, lift=4)
    table.serve(*lemon_half(), (116, -184, 44), tip=26, lean=-14)


def _vada_in_pav(table, x, y, turn, size=.86):
    """Garlic chutney spread on the bun, as it was in the pan, and more of it dry under the vada."""
    def level(z):
        return FLOOR + z * size
    table.serve(*pav(1.46 * size, (-99, -4)), (x, y, level(66)), turn=turn)
    table.serve(*spread(104 * size, kit.GARLIC_CHUTNEY), (x, y - 3 * size, level(62)))
    table.serve(*dry_chutney(96 * size, .135), (x, y - 8 * size, level(70)))
    table.serve(*batata_vada(size), (x, y - 8 * size, level(110)), turn=turn)
    table.serve(*pav(1.42 * size, (0, 99)), (x, y + 18 * size, level(140)), turn=turn, tip=-14, lean=turn / 4)


def vada_pav(table):
    platter(table, china_platter("#1d9fb0"))
    table.lay(*napkin(215, 160, "#ee4a3a"), (0, 0, FLOOR + 2), turn=5)
    # The one bun that was filled, and the other two of the three vadas that were fried beside it. All stand towards the
    # front, so that their tops stay over the platter: a bitten vada leaves its bun, or the napkin, on the plate.
    _vada_in_pav(table, -112, -84, 12)
    size = .72
    table.serve(*batata_vada(size), (134, 34, FLOOR + 4 + 58 * size), turn=20, tip=6)
    table.serve(*batata_vada(size), (176, -112, FLOOR + 4 + 58 * size), turn=-30, tip=10, lean=4)
    table.serve(*dry_chutney(42), (26, -196, 14))
    table.serve(*chilli(blistered=.7), (12, -236, 22), roll=-80, turn=-6)


def rasgulla_bowl(table):
    thali(table, BRASS_WARE)
    bowl = Bowl(0, 0, 206, 108)
    # Glazed pale blue within, so that the white balls and their golden syrup stand out, and so does each bite.
    bowl.lay(table, bowl.painted("#3478ec", "#cfe1f8"))
    # The three that were cooked, afloat in the syrup they were cooked in.
    balls = [(*kit.polar(78, 120 * i + 90), 124) for i in range(3)]
    bowl.fill(table, syrup(balls), 0, .5, 16)
    for place in balls:
        table.serve(*rasgulla(), place)
    for x, y, _ in balls:
        table.garnish(kit.pistachio(size=1.4), 3, x, y - 14, 22)
        table.garnish(kit.saffron_strand(colour="#f26a10", size=1.3), 3, x, y - 16, 26)
    table.garnish(kit.saffron_strand(size=1.3), 22, *bowl.spot(.9))
    for x, y in ((-256, -84), (-204, -146), (-156, -186), (212, -140), (160, -184), (262, -78)):
        table.tumble([rose_petal], 1, x, y, 4, lift=7, jumble=16)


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
