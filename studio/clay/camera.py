"""Sees the table from the front at three-quarters, and gives what it sees the picture book's outlines."""
import base64
import io

import numpy as np
from kit import SHADOW, el, polar
from PIL import Image

from .daylight import Daylight
from .fields import column, fade
from .skin import coat

WIDTH, HEIGHT = 720, 480
MIDDLE_OF_TABLE = 70  # how far below the middle of the picture it lies
_COS, _SIN = polar(1, 33)
_RIGHT, _UP, _TO_EYE = column(1, 0, 0), column(0, _SIN, _COS), column(0, -_COS, _SIN)
_FAR = 1e4
_LINE = 1.5


def project(points):
    """Where points appear, measured from the middle of the picture with y downwards."""
    return points[0], MIDDLE_OF_TABLE - (points * _UP).sum(0)


class Film:
    """Keeps the nearest surface at each of its grains, of which there are `fineness` to a design unit."""

    def __init__(self, fineness):
        self.fineness, self.solids = fineness, []
        self.shape = round(HEIGHT * fineness), round(WIDTH * fineness)
        rows, columns = (np.indices(self.shape, np.float32).reshape(2, -1) + .5) / fineness
        self.starts = _RIGHT * (columns - WIDTH / 2) + _UP * (HEIGHT / 2 + MIDDLE_OF_TABLE - rows)
        self.depth = np.full(rows.size, _FAR, np.float32)
        self.owner = np.full(rows.size, -1, np.int32)

    def _grains_under(self, points):
        across, down = project(points)
        return [np.clip((place + size / 2) * self.fineness, 0, most - 1).astype(int)
                for place, size, most in zip((down, across), (HEIGHT, WIDTH), self.shape)]

    def expose(self, solids):
        for solid in solids:
            rows, columns = (np.arange(places.min(), places.max() + 1) for places in self._grains_under(solid.corners))
            grains = (rows[:, None] * self.shape[1] + columns).ravel()
            depth = solid.strike(self.starts[:, grains], -_TO_EYE, self.depth[grains])
            struck = np.isfinite(depth)
            self.depth[grains[struck]], self.owner[grains[struck]] = depth[struck], len(self.solids)
            self.solids.append(solid)

    def sees(self, point):
        row, across = self._grains_under(point)
        return -(point * _TO_EYE).sum() < self.depth[row[0] * self.shape[1] + across[0]] + 8

    def _outlines(self):
        """A solid is outlined where it hides something, and where it meets one that was put down before it."""
        depth, owner = self.depth.reshape(self.shape), self.owner.reshape(self.shape)
        count = np.zeros(self.shape, np.float32)
        for degrees in range(0, 360, 30):
            step = [round(way) for way in polar(_LINE * self.fineness, degrees)]
            drop, other = np.roll(depth, step, (0, 1)) - depth, np.roll(owner, step, (0, 1))
            count += (drop > 16) | ((other != owner) & (drop > np.where(other < owner, -4, 5)))
        return np.minimum(count.ravel() / 2.5, 1)

    def develop(self):
        """Rows of red, green, blue and opacity. The table itself is clear, but for the shadows on it."""
        daylight, outlines = Daylight(self.solids), self._outlines()
        seen = np.ones((4, self.owner.size), np.float32)
        order = np.argsort(self.owner, kind="stable")
        bare, *shares = np.split(order, np.searchsorted(self.owner[order], range(len(self.solids))))
        for solid, grains in zip(self.solids, shares):
            points = self.starts[:, grains] - _TO_EYE * self.depth[grains]
            normals, colours, gloss, metal = solid.surface(points)
            lit = daylight.shade(points, normals, colours, gloss, metal, _TO_EYE)
            ink = colours ** 1.7 * (column(.66, .5, .34) + metal * column(-.1, .04, .22))
            seen[:3, grains] = coat(lit, (np.minimum(ink, lit), outlines[grains] * solid.skin.line * .9))
        starts = self.starts[:, bare]
        sun, sky = daylight.reaching(starts - _TO_EYE * starts[2] / _SIN)
        across, down = project(starts)
        room = np.minimum(WIDTH / 2 - np.abs(across), HEIGHT / 2 - np.abs(down))
        seen[:3, bare], seen[3, bare] = coat(SHADOW), (.6 - .26 * sun - .34 * sky) * fade(room, 0, 26)
        return seen

    def print(self, seen):
        """As a drawing about the middle of the picture."""
        return embedded(seen.reshape(4, *self.shape), WIDTH, HEIGHT)


def embedded(grains, width, height):
    """Rows of red, green, blue and opacity, as a drawing of that size about the origin. Two grains make a pixel."""
    grains = (np.clip(grains, 0, 1) * 255 + .5).astype(np.uint8).transpose(1, 2, 0)
    image = Image.fromarray(grains, "RGBA").resize((grains.shape[1] // 2, grains.shape[0] // 2), Image.BOX)
    png = io.BytesIO()
    image.save(png, "PNG", compress_level=1)
    return el("image", x=-width / 2, y=-height / 2, width=width, height=height,
              href="data:image/png;base64," + base64.b64encode(png.getvalue()).decode())
