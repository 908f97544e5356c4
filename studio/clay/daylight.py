"""The light on the table: sun from the upper left, soft shadows that lean to red, and a wet shine."""
import numpy as np

from .fields import column, fade, sample, unit

SUN = unit(column(-.46, -.24, .87))
_BACK_LIGHT = unit(column(.55, .55, .75))
_CELL = 2.5
_LOW, _HIGH = column(-380, -320, -5), column(380, 400, 330)


def _dot(a, b):
    return (a * b).sum(0)


def _drift(layer, axis, cells):
    return layer * (1 - abs(cells)) + np.roll(layer, int(np.sign(cells)), axis) * abs(cells)


def _spread(layer, times):
    for axis in (0, 1) * times:
        layer = (layer + np.roll(layer, 1, axis) + np.roll(layer, -1, axis)) / 3
    return layer


class Daylight:
    """How much of the sun and of the sky reaches each place, found by letting both sink through the solids."""

    def __init__(self, solids):
        size = ((_HIGH - _LOW) / _CELL).astype(int).ravel()
        clear = np.ones(size, np.float32)
        for solid in solids:
            first = np.maximum((solid.low - _LOW.ravel()) / _CELL, 0).astype(int)
            last = np.minimum((solid.high - _LOW.ravel()) / _CELL + 2, size).astype(int)
            block = tuple(map(slice, first, last))
            cells = np.mgrid[block].astype(np.float32)
            gaps = solid.distance(cells.reshape(3, -1) * _CELL + _LOW).reshape(cells.shape[1:])
            clear[block] = np.minimum(clear[block], np.clip(.5 + gaps / _CELL, 0, 1))
        self.sun, self.sky = np.empty_like(clear), np.empty_like(clear)
        sun = sky = np.ones(size[:2], np.float32)
        for level in reversed(range(size[2])):
            self.sun[..., level], self.sky[..., level] = sun, sky
            sun, sky = sun * clear[..., level], _spread(sky * clear[..., level], 5)
            for axis in (0, 1):
                sun = _drift(sun, axis, float(-SUN[axis, 0] / SUN[2, 0]))
            for layer in (sun, sky):
                layer[[0, -1]] = layer[:, [0, -1]] = 1  # or a shadow that left on one side would come in on the other

    def reaching(self, points):
        cells = (points - _LOW) / _CELL
        return sample(self.sun, cells), sample(self.sky, cells)

    def shade(self, points, normals, colours, gloss, metal, to_eye):
        sun, sky = self.reaching(points + normals * 3.5)
        sun = fade(sun, .05, .85)
        facing = _dot(normals, to_eye)
        light = .15 + .36 * sky ** .5 + .24 * facing + .37 * sun * fade(_dot(normals, SUN), -.2, 1.05)
        light += metal * _mirrored_room(normals) * (.6 + .4 * sky)
        dark = np.clip(1 - light, 0, 1)
        warmth = column(.3, .46, .68) + metal * column(.26, .12, -.1)
        colours = colours ** (1 + dark * .75) * (1 - dark * warmth) + np.maximum(light - 1, 0) * .7
        key, back = _dot(normals, unit(SUN + to_eye)), _dot(normals, unit(_BACK_LIGHT + to_eye))
        shine = sun * (.72 * fade(key, .978, .992) * fade(gloss, .3, 1) + .3 * fade(key, .84, 1.04) * np.minimum(gloss * 1.6, 1))
        shine += sky * gloss * .4 * fade(back, .965, .995)
        return np.clip(colours + (column(1, .98, .92) - colours) * np.minimum(shine, 1), 0, 1)


def _mirrored_room(normals):
    """The bright and dark bands on the walls of a polished pot."""
    bands = np.interp(normals[0], (-1, -.8, -.58, -.46, -.3, -.05, .2, .45, .7, .86, 1), (-.25, 0, .95, .85, .15, -.15, .4, -.25, -.12, .7, 0))
    return (bands * fade(normals[2], 1, .8) + .12 * fade(normals[2], .1, -.5)).astype(np.float32)
