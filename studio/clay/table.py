"""A table that is laid with ware and food, and drawn as two layers so that the food can be eaten off the ware."""
import numpy as np
from kit import group, rng, shadow, spots

from .camera import Film, project
from .fields import column
from .skin import coat
from .solid import Solid

_FOOD_SHADOW = "#4e2008"


class Table:
    def __init__(self):
        self.ware, self.food, self.garnishes = [], [], []

    def lay(self, form, skin, at=(0, 0, 0), **pose):
        self.ware.append(Solid(form, skin, at, **pose))

    def serve(self, form, skin, at, **pose):
        self.food.append(Solid(form, skin, at, **pose))

    def top(self, x, y):
        """The height of whatever stands at a spot."""
        heights = np.arange(0, 320, dtype=np.float32)
        plumb_line = column(x, y, 0) + column(0, 0, 1) * heights
        under = [solid for solid in self.ware + self.food if all(solid.low[:2] < (x, y)) and all((x, y) < solid.high[:2])]
        return max((heights[solid.distance(plumb_line) < .5].max(initial=0) for solid in under), default=0)

    def drop(self, form, skin, x, y, lift=0, **pose):
        """Serves something with its middle `lift` above what is already there."""
        self.serve(form, skin, (x, y, self.top(x, y) + lift), **pose)

    def tumble(self, morsels, count, x, y, radius, lift=0, jumble=30):
        """One layer of pieces, turned by chance. A morsel is a function that gives a form and a skin."""
        places = [(x + a, y + b, self.top(x + a, y + b) + lift) for a, b in spots(count, radius, 14)]
        for i, place in enumerate(places):
            self.serve(*morsels[i % len(morsels)](), place, turn=rng.uniform(0, 360), tip=rng.uniform(-jumble, jumble),
                       lean=rng.uniform(-jumble, jumble))

    def garnish(self, ingredient, count, x, y, radius):
        """Leaves and seeds are the kit's own flat drawings, laid on top."""
        self.garnishes += [(column(x + a, y + b, self.top(x + a, y + b)), ingredient.draw()) for a, b in spots(count, radius, 5)]

    def ware_drawing(self, fineness=4):
        film = Film(fineness)
        film.expose(self.ware)
        return film.print(film.develop())

    def food_drawing(self, fineness=4):
        """The food, and its shadows on the ware."""
        film = Film(fineness)
        film.expose(self.ware)
        empty = film.develop()
        film.expose(self.food)
        full = film.develop()
        ware = film.owner < len(self.ware)
        dimming = (empty[1] - full[1]) / np.maximum(empty[1] - coat(_FOOD_SHADOW)[1], .2)
        full[:3, ware], full[3, ware] = coat(_FOOD_SHADOW), dimming[ware]
        return film.print(full) + self._garnish_drawing(film)

    def drawing(self, fineness=4):
        """Ware and food in one."""
        film = Film(fineness)
        film.expose(self.ware + self.food)
        return film.print(film.develop()) + self._garnish_drawing(film)

    def _garnish_drawing(self, film):
        seen = [(*project(point), piece) for point, piece in self.garnishes if film.sees(point)]
        return group(*(group(piece, x=x[0], y=y[0] - 1, scale=(1, .78)) for x, y, piece in seen), filter=shadow(1.6, .4))
