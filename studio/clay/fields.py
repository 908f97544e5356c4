"""Values that vary through space: grids, noise, and ways of blending them."""
import itertools

import numpy as np

_NOISE_CELLS = 64
_CELLS_PER_LUMP = 6


def column(*values):
    """One point, direction or colour, shaped to be combined with many."""
    return np.array(values, np.float32)[:, None]


def length(*parts):
    return np.sqrt(sum(part * part for part in parts))


def unit(vectors):
    return vectors / (length(*vectors) + 1e-9)


def fade(value, start, end):
    """Eases from 0 at `start` to 1 at `end`, whichever is the greater."""
    amount = np.clip((value - start) / (end - start), 0, 1)
    return amount * amount * (3 - 2 * amount)


def melt(a, b, softness):
    """The union of two distances, with the crease between them filled in."""
    overlap = np.maximum(softness - np.abs(a - b), 0) / softness
    return np.minimum(a, b) - overlap * overlap * softness / 4


def trim(a, b, softness):
    """What two distances have in common, with the edge rounded off."""
    return -melt(-a, -b, softness)


def sample(grid, places):
    """Reads a grid between its cells; `places` has a row for each axis."""
    index, shares = 0, []
    for size, place in zip(grid.shape, places):
        place = np.clip(place, 0, size - 1.001)
        cell = np.floor(place)
        index = index * size + cell.astype(np.int32)
        shares.append(place - cell)
    steps = [(0, int(np.prod(grid.shape[axis + 1:]))) for axis in range(grid.ndim)]
    values = [grid.ravel()[sum(corner):].take(index) for corner in itertools.product(*steps)]
    for share in reversed(shares):
        values = [low + (high - low) * share for low, high in zip(values[::2], values[1::2])]
    return values[0]


def _noise_grids():
    """Smooth noise that tiles, and its slope along each axis."""
    waves = np.meshgrid(*[np.fft.fftfreq(_NOISE_CELLS)] * 3, indexing="ij")
    white = np.fft.fftn(np.random.RandomState(1).normal(size=waves[0].shape))
    smooth = np.fft.ifftn(white * np.exp(-(length(*waves) * _CELLS_PER_LUMP * 1.2) ** 2)).real
    smooth /= smooth.std() * 2
    slopes = [(np.roll(smooth, -1, axis) - np.roll(smooth, 1, axis)) * 2 for axis in range(3)]
    return [np.pad(grid, (0, 1), "wrap").astype(np.float32) for grid in (smooth, *slopes)]


_NOISE, *_NOISE_SLOPES = _noise_grids()


def _in_noise(points, size, seed):
    cells = (points * (_CELLS_PER_LUMP / size) + column(17.3, 29.1, 41.7) * seed) / _NOISE_CELLS
    return (cells - np.floor(cells)) * _NOISE_CELLS


def noise(points, size, seed=0):
    """Lumps about `size` across, mostly between -1 and 1."""
    return sample(_NOISE, _in_noise(points, size, seed))


def noise_slope(points, size):
    places = _in_noise(points, size, 0)
    return np.array([sample(slope, places) for slope in _NOISE_SLOPES])
