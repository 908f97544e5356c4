"""Heaps and scatters. Wherever an ingredient is asked for, a list of them gives a mixture."""
import math

from .colour import tone
from .ingredient import Piece
from .recipe import rng
from .shapes import blob, polar
from .svg import group, path


def _kinds(what):
    return list(what) if isinstance(what, (list, tuple)) else [what]


def _piece_radius(kinds):
    return sum(kind.radius * kind.size for kind in kinds) / len(kinds)


def spots(count, radius, evenness=4, squash=1, hole=0):
    """Points in a disc. Each is the loneliest of `evenness` tries: 1 is pure chance, 12 nearly regular."""
    chosen = []
    for _ in range(count):
        tries = [polar(math.sqrt(rng.uniform(hole ** 2, radius ** 2)), rng.uniform(0, 360)) for _ in range(evenness)]
        chosen.append(max(tries, key=lambda spot: min((math.dist(spot, other) for other in chosen), default=-math.hypot(*spot))))
    return [(x, y * squash) for x, y in chosen]


def place(what, points, depth=0):
    """A piece at each point, the nearer over the farther."""
    kinds = _kinds(what)
    return "".join(kinds[i % len(kinds)](depth=depth).draw(x, y) for i, (x, y) in sorted(enumerate(points), key=lambda spot: spot[1][1]))


def scatter(what, count, radius, squash=1, evenness=4, hole=0):
    """Loose pieces that stay within `radius`, as if thrown in by hand."""
    return place(what, spots(count, max(1, radius - _piece_radius(_kinds(what))), evenness, squash, hole))


def _packed(radius, piece_radius):
    count = max(1, round((radius / piece_radius + .5) ** 2 * .92))
    start, slip = rng.uniform(0, 360), piece_radius * .3
    spiral = [polar(radius * math.sqrt(i / max(1, count - 1)), start + i * 137.508) for i in range(count)]
    return [(x + rng.uniform(-slip, slip), y + rng.uniform(-slip, slip)) for x, y in spiral]


def heap(what, radius, squash=1, height=0):
    """A full pile in three tiers, darker below. Seen from the front, give it a `squash` and a `height`."""
    kinds = _kinds(what)
    size = _piece_radius(kinds)
    reach = max(1, radius - size * 1.05)
    drawing = path(blob(max(1, reach - size * .3), .03, 12, squash), tone(Piece(kinds[0], 0, 0).colour, -.4))
    for share, spacing, depth, rise in ((1, 1, .55, 0), (.82, 1.15, .2, .5), (.48, 1.25, 0, 1)):
        points = [(x, y * squash - height * rise * (1 - .5 * (x / reach / share) ** 2))
                  for x, y in _packed(reach * share, size * spacing * (squash ** -.4))]
        drawing += place(kinds, points, depth)
    return drawing


def strew(what, width, height, count):
    """Pieces all over a rectangle about the origin."""
    return place(what, [(rng.uniform(-width, width) / 2, rng.uniform(-height, height) / 2) for _ in range(count)])


def bunch(kind):
    """Long things laid side by side in a small bowl, with a few more across them."""
    below = "".join(kind(depth=.4).draw(x, y, rng.uniform(-8, 8)) for x, y in ((2, -44), (-14, -27), (18, -14), (-20, 0), (20, 12), (-14, 26), (4, 44)))
    return group(below, turn=-20) + "".join(kind.draw(x, y, -58 + rng.uniform(-7, 7)) for x, y in ((-22, -10), (0, 0), (22, 12)))


def rosette(kind):
    """Leaves in a small bowl, their tips outwards."""
    return "".join(kind(depth=depth).draw(*polar(reach, angle), angle + 90 + rng.uniform(-22, 22))
                   for count, reach, depth in ((13, 45, .5), (9, 30, .2), (4, 14, 0)) for angle in (reach + 360 * i / count for i in range(count)))
