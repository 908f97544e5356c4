"""The shape that one tap takes out of the food.

A bite can only lower the food's opacity, never its colour, so its rim is drawn in opacity alone: ragged tooth marks,
a crumbly band where the food is left thin and the plate glows through it, as the pale inside of bread or a smear of
sauce would, and a few crumbs left lying in the hole.
"""
import numpy as np
from clay import fade, length, noise
from clay.camera import embedded
from kit import picture, polar, rng

SIZE = 150
_GRAINS = 4  # to a design unit


def _teeth():
    """The scallops round the edge, each a (centre, radius); uneven, as no two bites are alike."""
    count, start = rng.randint(12, 14), rng.uniform(0, 360)
    return [(polar(rng.uniform(51, 59), start + (i + rng.uniform(-.3, .3)) * 360 / count), rng.uniform(11, 17)) for i in range(count)]


def _crumbs(count, near, far, size):
    return [(polar(rng.uniform(near, far), rng.uniform(0, 360)), rng.uniform(*size)) for _ in range(count)]


def _within(p, spots):
    """How far inside the nearest of some round spots each point is; negative outside them all."""
    return np.max([radius - length(p[0] - x, p[1] - y) for (x, y), radius in spots], 0)


def bite():
    across = (np.arange(SIZE * _GRAINS, dtype=np.float32) + .5) / _GRAINS - SIZE / 2
    x, y = np.meshgrid(across, across)
    p = np.array([x.ravel(), y.ravel(), np.zeros(x.size, np.float32)])
    seed = rng.uniform(0, 9)
    # How far inside the bite: the core and its tooth marks, torn at the edge.
    inside = np.maximum(56 - length(p[0], p[1]), _within(p, _teeth()))
    inside += noise(p, 9, seed) * 2 + noise(p, 3, seed + 1) * 1.2
    # The band along the rim is crumbly: grains of it are gone, the rest is left thin. It is widest on the far side,
    # where the wall of the bite faces the eye.
    width = np.clip(4 - p[1] / 20, 1.5, 7)
    grit = fade(noise(p, 2.2, seed + 2), -.3, .5)
    rim = fade(inside, 0, .8) * (.3 + .3 * grit + .3 * np.clip(inside / width, 0, 1))
    eaten = np.maximum(rim, fade(inside, width, width + 1.5))
    left = fade(_within(p, _crumbs(5, 30, 50, (1.2, 2.4))) + noise(p, 1.5, seed + 3) * .6, 0, .8)
    eaten *= 1 - left * .9
    grains = np.concatenate([np.zeros((3, eaten.size), np.float32), eaten[None]]).reshape(4, *x.shape)
    return embedded(grains, SIZE, SIZE)


RECIPES = {"eating.png": picture(SIZE, SIZE, bite, true_colour=True)}
