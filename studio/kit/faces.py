"""Friendly faces to put on food and pots, and the flowers and sparkles that go round them."""
from .colour import INK, SAFFRON, WHITE, tone
from .light import dome, glow
from .shapes import star
from .svg import around, clipped, disc, ellipse, group, mirrored, path, stroke

_PUPIL = "#3d1a0e"
_TONGUE = "#ff7183"


def _open_eye(x, gaze):
    return group(ellipse(9.5, 11.5, _PUPIL), ellipse(6.5, 4.5, "#96502a", y=5.5), ellipse(5.5, 6.5, _PUPIL, y=.5),
                 disc(3.9, WHITE, -2.8 + gaze, -4.6), disc(1.8, WHITE, 3.6 + gaze, 4), x=x + gaze * 2, y=-8)


def _shut_eye(x):
    return stroke(f"M{x - 9} -5Q{x} -18 {x + 9} -5", _PUPIL, 4.2)


def _open_mouth(shape, tongue_y):
    return path(shape, "#7c1a1c") + clipped(shape, ellipse(10, 7, _TONGUE, y=tongue_y)) + stroke(shape, INK, 2.2)


def face(width, mood="smile", x=0, y=0, gaze=0):
    """Moods: smile, grin, laugh, wink, yum, wow. `gaze` runs from -1 (left) to 1."""
    both_open, both_shut = _open_eye(-23, gaze) + _open_eye(23, gaze), _shut_eye(-23) + _shut_eye(23)
    smile = stroke("M-12 10Q0 22 12 10", INK, 3.6)
    grin = _open_mouth("M-14 8Q0 11 14 8C14 30 -14 30 -14 8Z", 24)
    lick = path("M2 16Q4 28 11 24Q16 21 10 12Z", _TONGUE, stroke=INK, stroke_width=1.8)
    features = {"smile": both_open + smile, "grin": both_open + grin, "laugh": both_shut + grin,
                "wink": _open_eye(-23, gaze) + _shut_eye(23) + grin, "yum": both_shut + lick + smile,
                "wow": both_open + _open_mouth("M0 8C11 8 11 27 0 27C-11 27 -11 8 0 8Z", 28)}[mood]
    cheeks_and_brows = mirrored(ellipse(14, 10, glow("#ff5c6c", .7), 37, 10) + stroke("M17 -27Q24 -31 31 -26", INK, 2.4, .7))
    return group(cheeks_and_brows, features, x=x, y=y, scale=width / 100)


def sparkle(radius, x=0, y=0, colour=WHITE):
    return group(disc(radius * .8, glow(colour, .6)), path(star(radius, .22, 4), colour), x=x, y=y)


def marigold(radius, x=0, y=0, colour=SAFFRON):
    whorls = "".join(around(count, ellipse(3.3, 4.2, tone(colour, light), y=-distance, stroke=tone(colour, -.25), stroke_width=.55), distance * 9)
                     for count, distance, light in ((14, 11.5, -.08), (11, 8, .06), (7, 4.2, .22)))
    return group(whorls, disc(2.4, dome(tone(colour, -.15))), x=x, y=y, scale=radius / 15.5)
