"""The three alert panels. Their buttons are laid on by the game, along the lower half."""
from kit import *

from . import icons
from .mascot import tiffin
from .ornament import ROSE, garland
from .treats import TREATS


def _panel(colour, contents):
    """A painted tin tray; `contents` is drawn on its floor."""
    rim, floor = slab(444, 312, 54), slab(408, 276, 38)
    studs = "".join(disc(2.6, CREAM, x, y) for x in range(-168, 169, 24) for y in (-147, 147))
    studs += "".join(disc(2.6, CREAM, x, y) for x in (-213, 213) for y in range(-108, 109, 24))
    lace = group(around(24, path("M0 -60Q22 -130 0 -250Q-22 -130 0 -60Z", YELLOW, opacity=.1)), y=-40)
    return picture(460, 330, lambda: group(
        group(solid(rim, colour, 2.6, 0), filter=shadow(3)), studs,
        path(floor, radial((.4, "#fffbee"), (1, "#ffe4ae"), r=.75)), clipped(floor, lace, garland("M-210 100Q0 152 210 100", 9)),
        stroke(floor, tone(colour, -.45), 7), stroke(floor, BRASS, 4), contents(), y=-2))


def _question(text, size, colour, x, y):
    return lettering(text, size, tone(colour, -.36), WHITE, 250, x, y, leading=.9)


def _another_dish():
    dishes = "".join(group(TREATS[dish](), x=-4 + 72 * i, y=-14, scale=1.08) for i, dish in enumerate((0, 2, 5)))
    return (group(tiffin("smile", "rest", "offer", 1), x=-128, y=-42, scale=.66) + _question("Pick another\ndish?", 36, TEAL, 46, -88)
            + group(dishes, filter=shadow(2)))


def _open_door():
    """It stands on (0, 0), with the garden beyond it."""
    arch = "M-30 0V-62Q-30 -84 0 -100Q30 -84 30 -62V0Z"
    garden = disc(10, YELLOW, 12, -62) + ellipse(50, 26, GREEN, 14)
    door = solid("M-30 0V-62Q-30 -80 -52 -100Q-62 -84 -62 -60V12Z", CLAY, 2, 0) + disc(3.4, YELLOW, -54, -36)
    return (stroke(arch, tone(WOOD, -.5), 12) + stroke(arch, WOOD, 8) + path(arch, "#9fe0f5") + clipped(arch, garden) + door
            + group(icons.forward(RED), x=4, y=-36, scale=.8))


def _leave():
    return (group(tiffin("smile", "rest", "wave"), x=-132, y=-42, turn=-5, scale=.66) + _question("Leave\nthe\ngame?", 42, RED, 4, -56)
            + group(_open_door(), x=148, y=2, scale=1.08))


def _social():
    return (group(tiffin("wink"), x=-150, y=-80, turn=-8, scale=.42) + _question("Find us online", 38, PURPLE, 22, -98)
            + lettering("For grown-ups", 23, tone(SAFFRON, -.3), None, x=22, y=-63))


RECIPES = {
    "Alert_Exit.png": _panel(TEAL, _another_dish),
    "Alert_Exit2.png": _panel(ROSE, _leave),
    "social_media_alert.png": _panel(PURPLE, _social),
}
