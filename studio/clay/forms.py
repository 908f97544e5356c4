"""Shapes about the origin. A form tells how far any point is from its surface; inside, that is negative."""
from typing import Callable, NamedTuple

import numpy as np
from kit import rng, trace

from .fields import column, length, melt, noise, sample


class Form(NamedTuple):
    distance: Callable
    reach: tuple  # half the size of a box that holds it

    def swollen(self, by, most):
        """Pushed outwards by `by(points)`, which never exceeds `most`."""
        return Form(lambda p: self.distance(p) - by(p), tuple(side + most for side in self.reach))

    def lumpy(self, size, height):
        seed = rng.uniform(0, 9)
        return self.swollen(lambda p: noise(p, size, seed) * height, height * 1.8)

    def shifted(self, *offset):
        return Form(lambda p: self.distance(p - column(*offset)), tuple(side + abs(way) for side, way in zip(self.reach, offset)))

    def joined(self, other, softness=2):
        return Form(lambda p: melt(self.distance(p), other.distance(p), softness),
                    tuple(max(sides) + softness / 4 for sides in zip(self.reach, other.reach)))

    def arched(self, drop):
        """Bent so that its two ends along x hang `drop` lower."""
        x, y, z = self.reach
        return Form(lambda p: self.distance(np.array([p[0], p[1], p[2] + drop * (p[0] / x) ** 2])) * .8, (x, y, z + abs(drop)))

    def narrowed(self, share):
        """Pressed from front to back: a round plate becomes an oval one."""
        x, y, z = self.reach
        return Form(lambda p: self.distance(p / column(1, share, 1)) * share, (x, y * share, z))


def egg(*radii):
    def distance(p):
        scaled = p / column(*radii)
        size = length(*scaled)
        return (size - 1) * (size + 1e-6) / (length(*scaled / column(*radii)) + 1e-6 / min(radii))
    return Form(distance, radii)


def brick(x, y, z, corner):
    """Given by half its sides."""
    def distance(p):
        beyond = np.abs(p) - column(x, y, z) + corner
        return length(*np.maximum(beyond, 0)) + np.minimum(beyond.max(0), 0) - corner
    return Form(distance, (x, y, z))


def hoop(radius, thickness, height=0):
    """A ring lying flat; `height` draws it up into a band."""
    return Form(lambda p: length(length(p[0], p[1]) - radius, np.maximum(np.abs(p[2]) - height, 0)) - thickness,
                (radius + thickness, radius + thickness, thickness + height))


def rod(half_length, *radii):
    """Along x, its thickness passing through `radii`."""
    def distance(p):
        radius = np.interp(p[0], np.linspace(-half_length, half_length, len(radii)), radii).astype(np.float32)
        return length(np.maximum(np.abs(p[0]) - half_length, 0), p[1], p[2]) - radius
    return Form(distance, (half_length + max(radii), max(radii), max(radii)))


def turned(profile, thickness):
    """A pot from the wheel. `profile` is path data for the middle of its wall, as (distance from the axis, height)."""
    line = np.array(trace(profile, 40), np.float32)
    margin = thickness + 8
    wide, high = line.max(0) + margin
    out, up = np.meshgrid(np.arange(wide + 1), np.arange(-margin, high + 1), indexing="ij")
    nearest = np.full(out.shape, np.inf)
    for (x, z), (run, rise) in zip(line, np.diff(line, axis=0)):
        along = np.clip(((out - x) * run + (up - z) * rise) / (run * run + rise * rise), 0, 1)
        nearest = np.minimum(nearest, length(out - x - run * along, up - z - rise * along))
    section = (nearest - thickness).astype(np.float32)
    return Form(lambda p: sample(section, (length(p[0], p[1]), p[2] + margin)), (wide - 7, wide - 7, high - 7))
