"""What a module's RECIPES table holds: pictures and text files, made only when they are baked."""
import random
from contextlib import contextmanager
from dataclasses import dataclass
from typing import Callable

from .svg import definitions_for, el, group

rng = random.Random(0)  # the only source of chance; seeded afresh for every recipe


@contextmanager
def seeded(seed):
    """Inside this block chance falls the same way in every picture: for frames that must match."""
    state = rng.getstate()
    rng.seed(seed)
    try:
        yield
    finally:
        rng.setstate(state)


@dataclass(frozen=True)
class Picture:
    width: int
    height: int
    draw: Callable[[], str]
    origin: tuple
    seed: object
    opaque: bool
    true_colour: bool

    def svg(self, name):
        with seeded(name if self.seed is None else self.seed):
            drawing = group(self.draw(), x=self.origin[0], y=self.height - self.origin[1])
        return el("svg", definitions_for(drawing) + drawing, xmlns="http://www.w3.org/2000/svg",
                  width=self.width, height=self.height)


@dataclass(frozen=True)
class TextFile:
    write: Callable[[], str]

    def text(self, name):
        with seeded(name):
            return self.write()


def picture(width, height, draw, origin=None, seed=None, opaque=False, true_colour=False):
    """A canvas in design units.

    `origin` is where the drawing's (0, 0) lies, measured as the game does, from the lower left; the middle by default.
    Pictures with one `seed` get the same random numbers. `true_colour` spares a picture the 256-colour palette.
    """
    return Picture(width, height, draw, origin or (width / 2, height / 2), seed, opaque, true_colour)


def backdrop(width, height, draw, **options):
    """An opaque picture, drawn from its upper left corner."""
    return picture(width, height, draw, origin=(0, height), opaque=True, **options)


def text_file(write):
    return TextFile(write)
