"""Plates, bowls and what lines them."""
from typing import NamedTuple

import numpy as np
from clay import *
from kit import BANANA_LEAF, CREAM, WHITE, WOOD, tone, trace

FLOOR = 10  # the height of a platter's floor
_OVAL = .8


def _bearing(p):
    return np.arctan2(p[1], p[0])


def _from_axis(p, share=1):
    return length(p[0], p[1] / share)


def polished(colour, gleam, hammered=0):
    def paint(p):
        fans = np.cos(2 * _bearing(p) + 1.9) + .45 * np.cos(6 * _bearing(p) + 1)
        rings = np.sin(_from_axis(p, _OVAL) * .9) * .04
        return coat(colour, (gleam, fade(fans, 0, 1.5) * .7 + rings), (tone(colour, -.14), fade(fans, 0, -1.4) * .6))
    return Skin(paint, .9, ((13, hammered),) if hammered else (), metal=1)


STEEL_WARE = polished("#d6e0ea", WHITE)
COPPER_WARE = polished("#ea8238", "#ffbe78", .07)
BRASS_WARE = polished("#f9c43a", "#fff0a0")
TIN_LINING = polished("#c9d3dc", WHITE, .07)


def petal_border(p, across, count, width):
    """A row of petals and dots round the axis, where `across` is 0."""
    along = (_bearing(p) * count / (2 * np.pi)) % 1 - .5
    petals = fade(np.abs(across) / width + (along / .32) ** 2, 1.08, .9)
    return petals + fade(length((.5 - np.abs(along)) / .075, across / width * 2), 1.15, .85)


def china_platter(colour):
    def paint(p):
        out = _from_axis(p, _OVAL)
        return coat(CREAM, (colour, fade(out, 283, 285) + fade(np.abs(out - 274), 2.6, 1.4)), (CREAM, petal_border(p, out - 308, 34, 8)))
    return Skin(paint, .8)


def platter(table, skin):
    """A wide oval plate with a sloping rim."""
    table.lay(turned("M0 6H262C284 6 284 16 300 20L332 27", 4).narrowed(_OVAL), skin)


def thali(table, skin):
    """A metal tray with a steep wall and a rolled edge."""
    table.lay(turned("M0 6H292Q312 6 318 26Q320 32 330 32", 4).joined(hoop(330, 5.5).shifted(0, 0, 32)).narrowed(_OVAL), skin)


def board(table):
    def paint(p):
        streaks = noise(p * column(.05, 1, 1), 9) + .6 * noise(p * column(.12, 1, 1), 34, 1)
        return coat(WOOD, (tone(WOOD, -.3), fade(streaks, -.2, 1.3) * .7), (tone(WOOD, -.35), fade(np.abs(_from_axis(p, .74) - 292), 4, 2) * .7))
    table.lay(Form(lambda p: trim(_from_axis(p) - 316, np.abs(p[2]) - 18, 9), (316, 316, 18)).narrowed(.74), Skin(paint, .25))


def leaf_liner(table, radius):
    """A round of banana leaf on the floor of a platter."""
    def paint(p):
        across = p[1] - p[0] * .22 + 30
        veins = np.sin((p[0] - np.abs(across) * .5) * .62 + noise(p, 60) * 2)
        return coat(BANANA_LEAF, ("#8ad348", fade(noise(p, 170), -.6, 1) * .6), ("#2f8f2c", fade(veins, .3, 1) * .4),
                    ("#c4e884", fade(np.abs(across), 6, 3)))
    sheet = Form(lambda p: trim(_from_axis(p) - radius, np.abs(p[2]) - 2, 1), (radius, radius, 2)).narrowed(_OVAL)
    table.lay(sheet, Skin(paint, .45, ((50, .06),)), (0, 0, FLOOR))


def napkin(half_width, half_depth, colour):
    def checks(p):
        return coat("#fffaf0", *((colour, fade(np.sin(way * .085), -.08, .08) * .46) for way in p[:2]))
    return brick(half_width, half_depth, 1.5, 1), Skin(checks, .1, ((60, .1),))


class Bowl(NamedTuple):
    x: float
    y: float
    radius: float
    height: float
    floor: float = FLOOR

    def _wall(self):
        r, h = self.radius, self.height
        return f"{r * .58} {h * .08}C{r * .9} {h * .08} {r * .98} {h * .45} {r} {h}"

    def _outside(self, p):
        """1 on the outside of its wall, 0 within, and between the two across the wall's thickness."""
        out, up = np.array(trace("M" + self._wall())).T
        return fade(_from_axis(p) - np.interp(p[2], up, out).astype(np.float32), -1, 1)

    def painted(self, colour, inside, gloss=.9):
        """A skin with a border of petals round the outside, and another colour within."""
        def paint(p):
            outside = self._outside(p)
            level = p[2] / self.height - .6
            border = petal_border(p, level, round(self.radius / 7), .075) + fade(np.abs(np.abs(level) - .15), .02, .01)
            return coat(inside, (colour, outside + fade(p[2], self.height - 7, self.height - 5)), (CREAM, border * outside))
        return Skin(paint, gloss)

    def lined(self, outer, inner):
        """Copper that is tinned within, as a kadai is."""
        def paint(p):
            share = np.clip(self._outside(p) + fade(p[2], self.height - 7, self.height - 5), 0, 1)
            within = inner.paint(p)
            return within + (outer.paint(p) - within) * share
        return outer._replace(paint=paint)

    def lay(self, table, skin):
        r, h = self.radius, self.height
        form = turned(f"M0 {h * .08}L" + self._wall(), 4).joined(hoop(r + 2, 4.5 + r * .012).shifted(0, 0, h), 3).joined(hoop(r * .7, 5).shifted(0, 0, 4), 5)
        table.lay(form, skin, (self.x, self.y, self.floor))

    def fill(self, table, skin, heap=6, lumps=2, below_rim=12):
        """Nearly to the brim, and heaped towards the middle."""
        radius = self.radius - 2

        def distance(p):
            inward = 1 - np.minimum(_from_axis(p) / radius, 1) ** 2
            rise = heap * inward + lumps * (noise(p, 34) + .45 * noise(p, 14)) * np.minimum(inward * 4, 1)
            return np.maximum(np.maximum((p[2] - rise) * .75, -6 - p[2]), _from_axis(p) - radius)
        table.serve(Form(distance, (radius, radius, heap + lumps * 3 + 6)), skin, (self.x, self.y, self.floor + self.height - below_rim))
        laid = next(solid for solid in reversed(table.ware) if np.allclose(solid.at.ravel(), (self.x, self.y, self.floor)))
        laid.skin = self._stained(laid.skin, skin, self.height - below_rim)

    def _stained(self, ware, sauce, level):
        """What a bite uncovers is the bowl as the food left it: a film of the sauce on its floor and up its wall to
        where the food stood, thick and glossy in pools, thinner in streaks, with the ware glinting through."""
        held = column(0, 0, level)

        def film(p):
            streaks = fade(noise(p * column(1, 1, .35), 18, 4) + .35 * noise(p, 6, 5), -.6, .6)
            return (1 - self._outside(p)) * fade(level - p[2], 0, 4) * (.6 + .36 * streaks)

        def paint(p):
            return coat(ware.colours(p), (sauce.colours(p - held) * .9, film(p)))

        def gloss(p):
            return ware.gloss + (1 - ware.gloss) * film(p)

        return ware._replace(paint=paint, gloss=gloss, metal=lambda p: ware.metal * (1 - .8 * film(p)))

    def spot(self, share=1):
        """Its middle and a share of its radius, for `tumble` and `garnish`."""
        return self.x, self.y, self.radius * share
