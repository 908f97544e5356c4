"""A form with its skin, standing somewhere on the table."""
import itertools

import numpy as np

from .fields import column, noise_slope, unit

_TOUCHING = .06
_MOST_STEPS = 70
_PROBES = [column(*corner) for corner in ((1, -1, -1), (-1, -1, 1), (-1, 1, -1), (1, 1, 1))]


def _rotation(degrees, a, b):
    matrix, cos, sin = np.eye(3, dtype=np.float32), np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    matrix[[a, a, b, b], [a, b, a, b]] = cos, -sin, sin, cos
    return matrix


def _apply(matrix, points):
    return sum(matrix[:, [axis]] * points[axis] for axis in range(3))


class Solid:
    def __init__(self, form, skin, at, turn=0, tip=0, lean=0, roll=0):
        """In degrees: rolled about its own x, turned anticlockwise, tipped to face the viewer, leant to the right."""
        self.form, self.skin, self.at = form, skin, column(*at)
        self.axes = _rotation(lean, 2, 0) @ _rotation(tip, 1, 2) @ _rotation(turn, 0, 1) @ _rotation(roll, 1, 2)
        self.corners = _apply(self.axes, np.array(list(itertools.product((-1, 1), repeat=3))).T * column(*form.reach)) + self.at
        self.low, self.high = self.corners.min(1), self.corners.max(1)

    def _own(self, points):
        return _apply(self.axes.T, points - self.at)

    def distance(self, points):
        return self.form.distance(self._own(points))

    def strike(self, starts, direction, limits):
        """How far each ray goes before it meets the surface; infinity if it does not within its limit."""
        starts, direction = self._own(starts), _apply(self.axes.T, direction) + 1e-7
        walls = [(side * (column(*self.form.reach) + .5) - starts) / direction for side in (-1, 1)]
        gone, limits = np.minimum(*walls).max(0), np.minimum(np.maximum(*walls).min(0), limits)
        struck = np.full(gone.shape, np.inf, np.float32)
        flying = np.flatnonzero(gone < limits)
        for _ in range(_MOST_STEPS):
            gap = self.form.distance(starts[:, flying] + direction * gone[flying])
            gone[flying] += gap
            within = gone[flying] < limits[flying]
            landed = flying[within & (gap < _TOUCHING)]
            struck[landed] = gone[landed]
            flying = flying[within & (gap >= _TOUCHING)]
            if not flying.size:
                break
        struck[flying] = gone[flying]
        return struck

    def surface(self, points):
        """The normal, colour, gloss and metal at points that lie on it."""
        own, skin = self._own(points), self.skin
        normals = unit(sum(probe * self.form.distance(own + probe * .6) for probe in _PROBES))
        for size, strength in skin.grain:
            normals = normals - noise_slope(own, size) * strength
        gloss, metal = (value(own) if callable(value) else value for value in (skin.gloss, skin.metal))
        return _apply(self.axes, unit(normals)), skin.colours(own), gloss, metal
