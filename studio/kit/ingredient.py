"""An ingredient knows how to draw one piece of itself, anywhere between raw and cooked."""
from dataclasses import dataclass, replace
from typing import Callable

from .colour import mix, tone
from .light import cast, linear, shine, solid
from .recipe import rng
from .shapes import moved
from .svg import clipped, group, path, stroke


@dataclass(frozen=True)
class Ingredient:
    sketch: Callable
    radius: float  # how much room a piece takes in a heap
    colour: str
    done: str  # its colour when fully cooked
    cooked: float = 0
    size: float = 1
    sauce: str = None
    soak: float = .35
    depth: float = 0  # how far down a heap it lies, and so how dark it is

    def __call__(self, **changes):
        """A variant: `onion(cooked=.6, size=.8, sauce=MASALA, soak=.5)`."""
        return replace(self, **changes)

    def draw(self, x=0, y=0, turn=None):
        """One piece; turned and sized by chance unless `turn` is given."""
        angle, growth, light = rng.uniform(0, 360), rng.uniform(.88, 1.1), rng.uniform(-.05, .07)
        if turn is not None:
            angle, growth = turn, 1
        return group(self.sketch(Piece(self, angle, light)), x=x, y=y, scale=self.size * growth)


def ingredient(radius, colour, done=None):
    """Makes an Ingredient of a function that draws a Piece."""
    return lambda sketch: Ingredient(sketch, radius, colour, done or tone(colour, -.3))


class Piece:
    """The brush of a sketch. It turns outlines before lighting them, so the sun stays at the upper left."""

    def __init__(self, kind, turn, light):
        self.kind, self.turn, self.light = kind, turn, light
        self.cooked = kind.cooked
        self.colour = self.paint(kind.colour, kind.done)

    def paint(self, raw, done=None):
        """A colour of this piece, after cooking, sauce and shade."""
        colour = mix(raw, done or mix(raw, self.kind.done, .7), self.cooked)
        if self.kind.sauce:
            colour = mix(colour, self.kind.sauce, self.kind.soak)
        return tone(colour, self.light - self.kind.depth * .2)

    def marks(self, *parts):
        return group(*parts, turn=self.turn) if parts else ""

    def body(self, shape, *marks, colour=None, gloss=.7, line=1.1, lift=1.6):
        """A rounded morsel with `marks` on it."""
        points = moved(shape, turn=self.turn)
        return ((cast(points, lift) if lift else "")
                + solid(points, colour or self.colour, line, gloss * (1 - self.kind.depth * .6), self.marks(*marks)))

    def chunk(self, shape, *marks, side=None, height=4, gloss=.6):
        """A cut piece: a flat top with `marks` on it, and sides."""
        top = moved(shape, -height * .15, -height / 2, self.turn)
        side = side or tone(self.colour, -.16)
        face = linear((0, tone(self.colour, .24)), (.5, self.colour), (1, tone(self.colour, -.04)), to=(.7, 1))
        levels = [moved(top, height * .3 * i / 4, height * i / 4) for i in range(5)]
        return (cast(levels[-1], 1.8) + "".join(stroke(level, tone(side, -.4), 2.2) for level in levels)
                + "".join(path(level, side) for level in levels[1:]) + path(top, face)
                + (clipped(top, group(self.marks(*marks), x=-height * .15, y=-height / 2)) if marks else "")
                + shine(top, gloss * (1 - self.kind.depth * .6)))
