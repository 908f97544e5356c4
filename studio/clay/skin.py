"""What a surface looks like before it is lit."""
from typing import Callable, NamedTuple

import numpy as np
from kit import channels

from .fields import column


class Skin(NamedTuple):
    paint: str | Callable  # a colour, or a function from points to colours
    gloss: float | Callable = .5
    grain: tuple = ()  # (size, strength) of each kind of bump
    metal: float | Callable = 0
    line: float = 1  # how dark its outline is

    def colours(self, points):
        return coat(self.paint(points) if callable(self.paint) else self.paint)


def coat(base, *layers):
    """Colours laid over `base`; each layer is (colour, how much of it covers each point)."""
    colours = column(*channels(base)) if isinstance(base, str) else base
    for colour, cover in layers:
        colours = colours + (coat(colour) - colours) * np.clip(cover, 0, 1)
    return colours
