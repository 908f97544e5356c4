"""The three alert panels. Their buttons are laid on by the game, along the lower half."""
from kit import *

from . import icons
from .mascot import tiffin
from .ornament import ROSE


def _panel(colour, contents):
    """A painted tin tray; `contents` is drawn on its floor."""
    rim, floor = slab(444, 312, 54), slab(408, 276, 38)
    studs = "".join(disc(2.6, CREAM, x, y) for x in range(-168, 169, 24) for y in (-147, 147))
    studs += "".join(disc(2.6, CREAM, x, y) for x in (-213, 213) for y in range(-108, 109, 24))
    lace = group(around(24, path("M0 -60Q22 -130 0 -250Q-22 -130 0 -60Z", YELLOW, opacity=.1)), y=-40)
    return picture(460, 330, lambda: group(
        group(solid(rim, colour, 2.6, 0), filter=shadow(3)), studs,
        path(floor, radial((.4, "#fffbee"), (1, "#ffe4ae"), r=.75)), clipped(floor, lace),
        stroke(floor, tone(colour, -.45), 7), stroke(floor, BRASS, 4), contents(), y=-2))


def _question(text, size, colour, x, y):
    return lettering(text, size, tone(colour, -.36), WHITE, 250, x, y, leading=.9)


def _another_dish():
    snacks = (idli(40), medu_vada(42), batata_vada(40))
    plates = "".join(group(thali(56, lift=3), snack, x=-8 + 74 * i, y=-12, scale=.56) for i, snack in enumerate(snacks))
    return group(tiffin("smile", "rest", "offer", 1), x=-126, y=-42, scale=.66) + _question("Pick another\ndish?", 37, TEAL, 52, -90) + plates


def _leave():
    way_out = group(icons.door(RED), x=72, y=-10, scale=1.15)
    return group(tiffin("smile", "rest", "wave"), x=-118, y=-42, turn=-5, scale=.66) + _question("Leave the\ngame?", 42, RED, 72, -88) + way_out


def _social():
    return (group(tiffin("wink"), x=-150, y=-80, turn=-8, scale=.42) + _question("Find us online", 38, PURPLE, 22, -98)
            + lettering("For grown-ups", 23, tone(SAFFRON, -.3), None, x=22, y=-63))


RECIPES = {
    "Alert_Exit.png": _panel(TEAL, _another_dish),
    "Alert_Exit2.png": _panel(ROSE, _leave),
    "social_media_alert.png": _panel(PURPLE, _social),
}
