"""The stall-keepers, cousins of the start screen's cook. Each is centred on its face and cut off 130 below it."""
from kit import *

from ..menus.cooks import eyes, laugh, open_hand, toque
from ..menus.ornament import ROSE, along, flower

_HAIR = "#43231c"
_SILVER_HAIR = "#e4e0e6"
_HEAD = "M0 -58C44 -58 60 -28 59 6C58 42 30 58 0 58C-30 58 -58 42 -59 6C-60 -28 -44 -58 0 -58Z"


def _arm(line, skin, hand):
    return stroke(line, tone(skin, -.46), 23) + stroke(line, skin, 19) + hand


def _body(skin, clothes, trim):
    """The arm on our left waves; the other rests on the counter."""
    waving = _arm("M-52 90Q-104 104 -104 50", skin, group(open_hand(skin), x=-105, y=36, turn=-8, scale=(-1, 1)))
    sleeve = solid("M30 64Q58 66 76 86Q74 104 58 112L36 100Z", clothes, 2.4, 0)
    return (waving + _arm("M58 92Q76 110 72 130", skin, "") + mirrored(sleeve) + solid("M-18 58H18Q46 64 48 94L54 130H-54L-48 94Q-46 64 -18 58Z", clothes, 2.4, 0)
            + path("M-14 46H14V62Q0 82 -14 62Z", tone(skin, -.14)) + trim)


def _face(skin, beard="", lashes=False):
    cheek_and_brow = ellipse(17, 12, glow("#ff5a5f", .7), 37, 23) + path(ribbon("M13 -16Q25 -25 37 -15", 4 if lashes else 6.5), _HAIR)
    return (mirrored(solid(moved(oval(9, 12), 60, 12), skin, 2, 0)) + path(_HEAD, dome(skin), stroke=tone(skin, -.46), stroke_width=2.4)
            + mirrored(cheek_and_brow) + beard + group(eyes(25, 0, lashes), y=5) + stroke("M-5 20Q0 25 5 20", tone(skin, -.34), 2.6)
            + group(laugh(stroke("M-18 0Q0 8 18 0", WHITE, 7)), y=32, scale=.92))


def _man(skin, clothes, trim, headgear, beard="", moustache=True):
    whiskers = mirrored(solid("M0 25C12 18 24 32 40 20C40 38 14 40 0 32Z", _HAIR, 1.5, 0)) if moustache else ""
    return _body(skin, clothes, trim) + group(_face(skin, beard), whiskers, headgear, turn=4)


def _woman(skin, clothes, trim, behind, adornment="", hair=_HAIR):
    fringe = solid("M0 -44C10 -24 40 -24 58 6C76 -44 40 -72 0 -70C-40 -72 -76 -44 -58 6C-40 -24 -10 -24 0 -44Z", hair, 2, 0)
    gleam = mirrored(path(ribbon("M16 -46Q38 -40 52 -22", 4.5), tone(hair, .28)))
    earrings = mirrored(disc(4, BRASS, 62, 23) + solid("M53 38Q62 18 71 38Z", BRASS, 1.5, 0))
    return (behind + _body(skin, clothes, trim)
            + group(solid(oval(67, 60), hair, 2, 0), _face(skin, lashes=True), earrings, disc(3.8, "#d81e3c", y=-15), fringe, gleam, adornment, turn=-4))


def _short_hair():
    return solid("M-58 6C-78 -50 -40 -76 0 -72C44 -78 78 -48 58 6Q50 -10 46 -30Q10 -22 -18 -40Q-30 -28 -46 -28Q-50 -10 -58 6Z", _HAIR, 2, .2)


def _sari(cloth, border):
    return (stroke("M-18 62Q0 92 18 62", BRASS, 5) + solid("M22 60Q46 62 56 76Q40 112 10 130H-50Q6 108 22 60Z", cloth, 2, 0)
            + stroke("M24 63Q8 108 -44 129", border, 8))


def _apron(colour):
    return mirrored(stroke("M25 96V65", colour, 7)) + solid("M-31 92Q0 98 31 92L40 130H-40Z", colour, 2, 0)


def in_turban():
    folds = stroke("M0 -34Q-26 -56 -62 -40M8 -48Q-18 -70 -52 -62M14 -62Q-6 -80 -30 -80M0 -34Q22 -70 44 -72M22 -26Q44 -52 62 -48", tone(SAFFRON, -.28), 2.6)
    turban = solid("M0 -36Q-30 -20 -60 8C-84 -36 -56 -84 0 -92C56 -84 84 -36 60 8Q30 -20 0 -36Z", SAFFRON, 2.4, .4, folds)
    beard = solid("M-59 6Q-50 36 -24 34Q0 20 24 34Q50 36 59 6C68 56 30 78 0 78C-30 78 -68 56 -59 6Z", "#5c3426", 2, 0)
    waistcoat = mirrored(solid("M16 62Q42 62 48 84L54 130H8Z", "#2a6cb8", 2, 0))
    return _man("#e6a672", CREAM, waistcoat, turban, beard)


def in_dupatta():
    veil = "M0 -82C60 -82 84 -36 82 14Q84 70 62 110H-62Q-84 70 -82 14C-84 -36 -60 -82 0 -82Z"
    spots = "".join(disc(2.6, WHITE, x, y) for x, y in along(path_data(moved(veil, scale=.91)), 13))
    jewel = stroke("M0 -68V-38", BRASS, 3) + disc(6, BRASS, y=-35) + disc(3, RED, y=-35)
    return _woman("#e8a874", TEAL, _sari(ROSE, YELLOW), solid(veil, ROSE, 2.4, 0, spots), jewel)


def with_jasmine():
    jasmine = "".join(disc(8.5, dome(SAFFRON if i % 4 == 0 else "#fffdf2"), *polar(73, turn), stroke="#b99a6c", stroke_width=1.4)
                      for i, turn in enumerate(range(174, 370, 12)))
    return _woman("#c47f4c", RED, _sari("#8a3fc4", YELLOW), jasmine, disc(2.4, YELLOW, 9, 21))


def with_towel():
    checks = stroke("M20 78H60M20 94H60M20 110H60M32 56V130M45 56V130", WHITE, 3.5, .8)
    towel = solid("M22 58Q42 58 52 70L54 126H26Z", RED, 2, 0, checks)
    curls = "".join(solid(moved(oval(17), *polar(56, turn)), _HAIR, 1.5, .18) for turn in (195, 345, 214, 326, 233, 307, 252, 288, 270))
    return _man("#bd7846", "#fffaf0", towel, curls)


def in_toque():
    scarf = solid("M-26 56Q0 74 26 56Q22 76 0 92Q-22 76 -26 56Z", YELLOW, 2, 0)
    return _man("#dc9860", RED, _apron(CREAM) + scarf, _short_hair() + group(toque(), y=-50, scale=(1, .62)), moustache=False)


def in_cap():
    cap = solid("M-56 -36L-46 -74Q0 -92 46 -74L56 -36Q0 -52 -56 -36Z", "#fffaf4", 2.2, 0, stroke("M-48 -66Q0 -72 52 -48", "#d8c8be", 2.6))
    return _man("#d48e58", YELLOW, _apron(TEAL), _short_hair() + group(cap, turn=-6))


def grandmother():
    spectacles = mirrored(disc(19, WHITE, 25, 4, fill_opacity=.16, stroke="#a8322a", stroke_width=3) + stroke("M0 0Q4 0 6 2M44 2L58 -2", "#a8322a", 3))
    bun = solid(moved(oval(28, 22), -4, -72), _SILVER_HAIR, 2, .4)
    return _woman("#e2a06c", RED, _sari("#fffaf0", RED), bun, spectacles + flower(15, ROSE, YELLOW, 40, -54), _SILVER_HAIR)
