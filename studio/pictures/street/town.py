"""The street itself, four screens long: sky, houses and paving. It is paler than the stalls, so that they stand out."""
import itertools

from kit import *

from ..menus.ornament import LEAF, ROSE, along, flower, garland
from ..menus.terrace import HEIGHT, cloud, tower, kites, slim
from .joinery import beam, scallops, spread

LENGTH = 4096
_KERB = 410  # where the houses stand
_WALLS = ("#ffb9a0", "#a9d8ee", "#ffe096", "#f9b4cc", "#b4e4c4", "#d6c0f0", "#ffcb8e")
_PAINTS = ("#3fb0b0", "#ee7f7c", "#6c94dc", "#f0a040", "#b070c8")
_FLAGS = (ROSE, YELLOW, TEAL, SAFFRON, PURPLE, GREEN)


def _sky():
    air = box(0, 0, LENGTH, _KERB, 0, linear((0, "#3fc0dc"), (.3, "#9fe4e2"), (.58, "#ffeeb0"), (1, "#ffc76a")))
    clouds = "".join(slim(cloud(), x + rng.uniform(-60, 60), rng.uniform(100, 170), rng.uniform(.6, 1)) for x in range(90, LENGTH, 270))
    palaces = "".join(slim(tower(rng.randrange(150, 250), "#f9bc9a", "#fbc890", "#fdd8b0"), x, _KERB - 40, .8) for x in range(20, LENGTH, 74))
    return air + clouds + palaces + "".join(kites((x, 120, .7), (x + 570, 104, .8), (x + 1130, 126, .65)) for x in (600, 2220))


def _arch(width, height):
    w = width / 2
    return f"M{-w} 0V{w * 1.1 - height}C{-w} {w * .4 - height} {-w * .3} {w * .4 - height} 0 {-height}C{w * .3} {w * .4 - height} {w} {w * .4 - height} {w} {w * 1.1 - height}V0Z"


def _window(wall, paint):
    shutters = mirrored(box(13, -32, 10, 32, 1, paint, stroke=tone(paint, -.3), stroke_width=1) + stroke("M15 -25h6M15 -18h6M15 -11h6", tone(paint, -.25), 1))
    blooms = "".join(disc(5, LEAF, x, -2) + flower(4.5, rng.choice((ROSE, WHITE, YELLOW)), SAFFRON, x, -5) for x in spread(16, 4))
    return (path(_arch(32, 50), CREAM) + path(_arch(24, 44), linear((0, tone(wall, -.5)), (1, tone(wall, -.28)))) + shutters
            + (blooms if rng.random() < .6 else "") + box(-20, 0, 40, 5, 2, CREAM, stroke=tone(wall, -.25), stroke_width=1))


def _balcony(wall, paint):
    openings = "".join(group(path(_arch(14, 34), tone(wall, -.42)), x=x, y=-12) for x in (-18, 0, 18))
    lattice = "".join(flower(5, CREAM, paint, x, -4) for x in spread(28, 5))
    edge = dict(stroke=tone(paint, -.3), stroke_width=1.1)
    return (path("M-28 4H28Q14 10 0 22Q-14 10 -28 4Z", tone(wall, -.16)) + box(-29, -52, 58, 50, 0, CREAM) + openings + box(-32, -12, 64, 17, 2, paint, **edge)
            + lattice + path("M-37 -50Q-30 -54 -27 -60Q0 -80 27 -60Q30 -54 37 -50Z", dome(paint), **edge))


def _door(paint):
    studs = "".join(disc(1.5, YELLOW, x, y) for x in (-13, -6, 6, 13) for y in (-12, -26, -40))
    return (path(_arch(54, 82), CREAM) + path(_arch(42, 73), paint, stroke=tone(paint, -.35), stroke_width=1.3) + stroke("M0 0V-72", tone(paint, -.35), 1.3) + studs
            + garland("M-26 -62Q0 -44 26 -62", 4))


def _house(half, height, wall, paint):
    merlons = "".join(group(path(_arch(13, 15), tone(wall, .3), stroke=tone(wall, -.22), stroke_width=1), x=x, y=-height) for x in spread(half, half // 8))
    cupola = group(tower(22, wall, "#ffd36e", tone(wall, -.35)), x=rng.choice((-.5, 0, .5)) * half, y=-height - 10, scale=.9) if rng.random() < .55 else ""
    face = box(-half, -height, half * 2, height, 0, linear((0, tone(wall, .16)), (1, tone(wall, -.05)), to=(1, .5)), stroke=tone(wall, -.22), stroke_width=1.2)
    cornices = "".join(box(-half, y + 6, half * 2, 7, 0, SHADOW, opacity=.08) + box(-half - 3, y, half * 2 + 6, 6, 2, CREAM, stroke=tone(wall, -.22), stroke_width=1)
                       for y in (-height, -100))
    left, middle, right = spread(half, 3)
    upstairs = -100 - (height - 150) / 2
    windows = "".join(group(_window(wall, paint), x=x, y=y, scale=.92) for x in (left, right) for y in (upstairs, -32))
    return cupola + merlons + face + cornices + windows + group(_balcony(wall, paint), x=middle, y=upstairs, scale=.9) + _door(paint)


def _tree():
    crown = "".join(solid(moved(blob(rng.uniform(30, 40), .12), x, y), tone("#74c860", light), 1.2, 0)
                    for x, y, light in ((-34, -214, -.1), (34, -220, -.08), (0, -250, .05), (-16, -200, .12), (24, -190, .04)))
    return crown + "".join(flower(6, "#ff7a52", YELLOW, x, y - 218) for x, y in spots(20, 58, 8))


def _houses():
    trees, houses, left = "", "", -30
    for wall, paint in zip(itertools.cycle(_WALLS), itertools.cycle(_PAINTS)):
        half = rng.randrange(96, 116)
        houses += slim(_house(half, rng.randrange(176, 216), wall, paint), left + half * .86, _KERB)
        trees += slim(_tree(), left, _KERB + 10) if rng.random() < .45 else ""
        left += half * 1.72
        if left > LENGTH:
            return trees + houses


def _paving():
    stones, y, depth = "", _KERB + 12, 13
    while y < HEIGHT:
        x = -rng.uniform(0, 40)
        while x < LENGTH:
            width = depth * rng.uniform(2, 3.2)
            colour = tone(rng.choice(("#f8d49a", "#f8d49a", "#f6c994", "#f9dca8")), rng.uniform(-.02, .08))
            stones += box(x + 1.2, y + 1, width - 2.4, depth - 2.2, depth * .28, colour)
            x += width
        y, depth = y + depth, depth * 1.09
    kerb = "".join(box(x, _KERB, 40, 12, 2, (CREAM, "#ee9a7c")[x // 40 % 2], stroke="#c98a5c", stroke_width=1) for x in range(0, LENGTH, 40))
    shade = box(0, _KERB + 12, LENGTH, HEIGHT - _KERB, 0, linear((0, "#c8642a", .26), (.2, "#c8642a", 0), (.7, "#e0702a", 0), (1, "#e0702a", .24)))
    petals = "".join(group(ellipse(3.4, 1.8, rng.choice((SAFFRON, ROSE, YELLOW))), x=rng.uniform(0, LENGTH), y=rng.uniform(_KERB + 30, HEIGHT), turn=rng.uniform(-40, 40))
                     for _ in range(520))
    return box(0, _KERB, LENGTH, HEIGHT - _KERB, 0, "#e9b77c") + stones + kerb + shade + petals


def _bunting():
    drawing = ""
    for left in range(0, LENGTH, 512):
        line = f"M{left} 14Q{left + 256} 96 {left + 512} 14"
        drawing += stroke(line, CREAM, 1.6) + "".join(
            path(moved("M-10 0H10L0 27Z", x, y, (left + 256 - x) / 15), colour, stroke=tone(colour, -.35), stroke_width=1)
            for (x, y), colour in zip(along(line, 22), itertools.cycle(_FLAGS)))
    return drawing + "".join(garland(f"M{x} 0Q{x + 64} 44 {x + 128} 0", 8) for x in range(0, LENGTH, 128))


def _street():
    return _sky() + _houses() + _paving() + _bunting()


RECIPES = {f"BG_selection{half + 1}.png": backdrop(LENGTH // 2, HEIGHT, lambda half=half: group(_street(), x=-half * LENGTH / 2), seed="street")
           for half in (0, 1)}
