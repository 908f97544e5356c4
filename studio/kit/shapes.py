"""Outlines as lists of points, so that they can be turned first and lit afterwards."""
import math
import re

from .recipe import rng

_POINTS_TAKEN = {"M": 1, "L": 1, "Q": 2, "C": 3}


def polar(distance, degrees):
    """Clockwise from three o'clock."""
    return distance * math.cos(math.radians(degrees)), distance * math.sin(math.radians(degrees))


def between(a, b, amount):
    return a[0] + (b[0] - a[0]) * amount, a[1] + (b[1] - a[1]) * amount


def bezier(controls, amount):
    while len(controls) > 1:
        controls = [between(a, b, amount) for a, b in zip(controls, controls[1:])]
    return controls[0]


def trace(shape, steps=12):
    """The points of one outline, written with absolute M, L, H, V, Q, C and Z."""
    if not isinstance(shape, str):
        return shape
    points = []
    for command, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", shape):
        numbers = [float(number) for number in re.findall(r"-?\d*\.?\d+", text)]
        if command == "H":
            command, numbers = "L", [numbers[0], points[-1][1]]
        elif command == "V":
            command, numbers = "L", [points[-1][0], numbers[0]]
        elif command == "Z":
            command, numbers = "L", points[0]
        if command not in _POINTS_TAKEN:
            raise ValueError(f"trace() reads only absolute M, L, H, V, Q, C and Z, not {command}")
        pairs = list(zip(numbers[::2], numbers[1::2]))
        if not points:
            points.append(pairs.pop(0))
        for i in range(0, len(pairs), _POINTS_TAKEN[command]):
            controls = [points[-1], *pairs[i:i + _POINTS_TAKEN[command]]]
            if len(controls) > 2 or math.dist(*controls) > .01:
                points += [bezier(controls, step / steps) for step in range(1, steps + 1)]
    return points[:-1] if math.dist(points[0], points[-1]) < .01 else points


def moved(shape, x=0, y=0, turn=0, scale=1):
    """As `group` does to a drawing."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    cos, sin = polar(1, turn)
    return [(x + a * across * cos - b * down * sin, y + a * across * sin + b * down * cos) for a, b in trace(shape)]


def rounded(corners, amount=.5, steps=6):
    """A polygon with its corners rounded off; at 0.5 no straight edge is left."""
    points = []
    for before, corner, after in zip(corners[-1:] + corners[:-1], corners, corners[1:] + corners[:1]):
        curve = [between(corner, before, amount), corner, between(corner, after, amount)]
        points += [bezier(curve, step / steps) for step in range(steps + (amount < .5))]
    return points


def oval(rx, ry=None, steps=64):
    return moved([polar(1, 360 * i / steps) for i in range(steps)], scale=(rx, ry or rx))


def slab(width, height, corner):
    """A rounded rectangle about the origin."""
    x, y = width / 2, height / 2
    a, b = x - corner, y - corner
    return trace(f"M{-a:f} {-y:f}H{a:f}Q{x:f} {-y:f} {x:f} {-b:f}V{b:f}Q{x:f} {y:f} {a:f} {y:f}"
                 f"H{-a:f}Q{-x:f} {y:f} {-x:f} {b:f}V{-b:f}Q{-x:f} {-y:f} {-a:f} {-y:f}Z")


def blob(radius, wobble=.08, corners=10, squash=1):
    """An uneven round."""
    reach = radius * 2 / (1 + math.cos(math.pi / corners))
    points = [polar(reach * (1 + rng.uniform(-wobble, wobble)), 360 * i / corners) for i in range(corners)]
    return moved(rounded(points, steps=6 if radius < 30 else 10), scale=(1, squash))


def shard(width, height, rough=.16, soft=.22):
    """A roughly cut four-sided piece."""
    return rounded([(x * width * (.5 + rng.uniform(-rough, rough) / 2), y * height * (.5 + rng.uniform(-rough, rough) / 2))
                    for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))], soft)


def star(radius, inner=.5, points=5, soft=.16):
    return rounded([polar(radius * (inner if i % 2 else 1), 180 * i / points - 90) for i in range(points * 2)], soft)


def arc(radius, start, end):
    """Path data, clockwise from `start` to `end` degrees."""
    (x1, y1), (x2, y2) = polar(radius, start), polar(radius, end)
    return f"M{x1:.2f} {y1:.2f}A{radius} {radius} 0 {int(end - start > 180)} 1 {x2:.2f} {y2:.2f}"


def coil(inner, outer, start, sweep, steps=48):
    """The points of a spiral, for `ribbon`."""
    return [polar(inner + (outer - inner) * i / steps, start + sweep * i / steps) for i in range(steps + 1)]


def normal(before, after):
    """The unit vector to the left of the way from one point to the next."""
    length = math.dist(before, after) or 1
    return (after[1] - before[1]) / length, (before[0] - after[0]) / length


def ribbon(line, width):
    """A brush stroke along an open line: thick in the middle, pointed at both ends."""
    line = trace(line)
    last = len(line) - 1
    left, right = [], []
    for i, (x, y) in enumerate(line):
        nx, ny = normal(line[max(i - 1, 0)], line[min(i + 1, last)])
        half = width / 2 * abs(math.sin(math.pi * i / last)) ** .6
        left.append((x + nx * half, y + ny * half))
        right.append((x - nx * half, y - ny * half))
    return left + right[::-1]


def outward_normals(points):
    edges = zip(points, points[1:] + points[:1])
    side = 1 if sum(a[0] * b[1] - b[0] * a[1] for a, b in edges) > 0 else -1
    return moved([normal(a, b) for a, b in zip(points[-1:] + points[:-1], points[1:] + points[:1])], scale=side)


def girth(points):
    """Twice the area over the perimeter: a disc's radius, or a long strip's width."""
    edges = list(zip(points, points[1:] + points[:1]))
    return abs(sum(a[0] * b[1] - b[0] * a[1] for a, b in edges)) / sum(math.dist(a, b) for a, b in edges)
