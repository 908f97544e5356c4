"""The seven stalls. Each is drawn about the middle of its counter top, where the game sets out its wares."""
from dataclasses import dataclass
from functools import partial
from typing import Callable

from kit import *

from ..menus.ornament import PLUM, along, flower, sunburst
from ..menus.terrace import slim
from ..served import served
from . import keepers, wares
from .joinery import *

_EAVES = 146  # above the counter
_SIGN = 206  # above the eaves


@dataclass(frozen=True)
class Stall:
    name: str
    colour: str  # of its sign and its tablecloth
    wall: str
    width: int  # of the canvas, whose left part is left clear for what stands in the street
    counter: tuple  # its middle, from the lower left of the canvas
    half: int
    height: int  # from the ground to the counter
    roof: Callable
    post: Callable
    front: Callable
    keeper: Callable
    keeper_x: int
    stock: tuple = ()  # (drawing function, x) on the counter
    shelf_x: int = None
    sign_size: float = 1  # of its round sign, which stands on its name: smaller keeps it clear of a button above

    def _back_wall(self):
        half = self.half - 8
        paper = "".join(flower(7, tone(self.wall, .3), self.wall, x + row % 2 * 16, -20 - row * 24) for row in range(6) for x in range(-half, half, 32))
        shade = box(-half, -_EAVES, half * 2, 70, 0, linear((0, SHADOW, .55), (1, SHADOW, 0)))
        shelf = "" if self.shelf_x is None else slim(wares.spice_shelf(), self.shelf_x, -84)
        return panel(rectangle(-half, -_EAVES, half, 0), self.wall, paper + shade) + shelf

    def _counter(self):
        edge = self.half + 7
        top = panel([(10 - edge, -17), (edge - 10, -17), (edge, 7), (-edge, 7)], "#f6d9a4")
        return group(self.front(self.half, self.height - 10), y=10) + top + beam(edge + 1, 6, 8, "#c47a3a")

    def _sign(self):
        dish = self.name.lower().replace(" ", "_")
        rim = oval(119, 81)
        board = (solid(oval(125, 87), BRASS, 1.8, 0) + path(oval(113, 75), radial((0, tone(self.colour, .5)), (1, tone(self.colour, -.12))), stroke="#8a4210", stroke_width=1.5)
                 + clipped(oval(113, 75), sunburst(170, 16, WHITE, .4)) + bulbs(along(path_data(rim), 19)[:-1], 2.8))
        size = self.sign_size
        return (slim(board, 0, -29 - 87 * size, size) + slim(served(dish, 256 * size), 0, -29 - 93 * size)
                + slim(plaque(self.name, 280, 46, tone(self.colour, -.1)), 0, -27))

    def draw(self):
        posts = mirrored(group(self.post(_EAVES), x=self.half - 8, y=-4))
        return (ground_shadow(self.half + 22, 13, 0, self.height - 2, .5) + self._back_wall() + slim(self.keeper(), self.keeper_x, -76, .58)
                + self._counter() + posts + "".join(slim(ware(), x, 3) for ware, x in self.stock)
                + group(group(self.roof(self.half + 19), filter=shadow(2.5)), group(self._sign(), filter=shadow(2.5)), y=-_EAVES))

    def picture(self):
        return picture(self.width, self.counter[1] + _EAVES + _SIGN, self.draw, self.counter, true_colour=True)


STALLS = (
    Stall("Chhole Bhature", "#d8322c", "#f0a63c", 440, (226, 84), 172, 72, lambda half: awning(half, RED, CREAM), marigold_pole, brick_front,
          keepers.in_turban, -82, ((wares.bhature_basket, 120),), 92),
    Stall("Kadai Paneer", "#7f3fc8", "#b0407e", 470, (298, 106), 149, 86, lambda half: tent(half, PURPLE, "#c9a2f2"), partial(curtain, colour=YELLOW),
          partial(draped_front, colour="#7436b8"), keepers.in_dupatta, -58, (), 40, sign_size=.88),
    Stall("Idli Sambar", "#25933e", "#f2bf58", 560, (356, 130), 180, 76, tiled_roof, partial(pillar, colour="#a85a2c"), partial(kolam_front, colour="#2f9e4c"),
          keepers.with_jasmine, 6),
    Stall("Medu Vada", "#0f9aa6", "#58b890", 500, (327, 101), 150, 86, thatch, bamboo, bamboo_front, keepers.with_towel, -64, (), 20),
    Stall("Pav Bhaji", "#2468d0", "#58aee8", 480, (256, 89), 176, 78, lambda half: barrel_roof(half, BLUE, CREAM), partial(candy_pole, colour=RED),
          partial(cart_front, colour="#2f7fe0"), keepers.in_toque, -90, ((wares.pav_slab, 118),), 104),
    Stall("Vada Pav", "#ee6f14", "#e8744a", 500, (312, 111), 162, 64, lambda half: tin_roof(half, TEAL), partial(pole, colour=TEAL),
          partial(painted_front, colour=YELLOW), keepers.in_cap, -80, ((wares.chutney_jar, 124),)),
    Stall("Rasgulla", "#dc3480", PLUM, 520, (336, 109), 161, 92, lambda half: domed_roof(half, "#f877a6"), partial(pillar, colour="#ffd0df"),
          partial(showcase_front, colour="#f877a6"), keepers.grandmother, -72, (), 62),
)

RECIPES = {f"BT_selection{number}.png": stall.picture() for number, stall in enumerate(STALLS, 1)}
