"""Round and wide buttons: boiled sweets in a cream setting."""
from kit import *

from . import icons

_SLATE = "#8592ad"
_SETTING = linear((0, WHITE), (.6, CREAM), (1, "#f3d59c"), to=(.4, 1))


def _sweet(width, height, colour, rim):
    """A blank button; it is round when it is as wide as it is high."""
    def pill(inset, fill, **attributes):
        return box(inset - width / 2, inset - height / 2, width - inset * 2, height - inset * 2, height / 2 - inset, fill, **attributes)
    inner_width, inner_height = width - rim * 2, height - rim * 2
    body = linear((0, tone(colour, .2)), (.55, colour), (1, tone(colour, -.16)))
    gleam = box(-inner_width / 2 + inner_height * .17, -inner_height * .45, inner_width - inner_height * .34, inner_height * .44,
                inner_height * .3, linear((0, WHITE, .6), (1, WHITE, .04)))
    return (group(pill(0, _SETTING, stroke=tone(colour, -.5), stroke_width=1.8), filter=shadow(2))
            + pill(rim, body, stroke=tone(colour, -.4), stroke_width=1.6)
            + ellipse(inner_width * .36, inner_height * .17, glow(tone(colour, .55), .8), y=inner_height * .31) + gleam)


def _round(colour, sign, radius=43):
    return picture(96, 96, lambda: group(_sweet(86, 86, colour, 6) + group(sign(colour), scale=.95), y=-1, scale=radius / 43))


def _wide(colour, sign, word, width=160, height=76):
    def draw():
        tall = height - 10
        left = -width / 2 + tall * .56
        start, end = left + tall * .34, width / 2 - tall * .3
        return group(_sweet(width - 8, tall, colour, tall * .075), group(sign(colour), x=left, scale=tall / 104),
                     lettering(word, tall * .5, WHITE, tone(colour, -.52), end - start, (start + end) / 2), y=-1)
    return picture(width, height, draw)


def _lettered(name, colour):
    def sign(_):
        return lettering(name[0], 52, WHITE, tone(colour, -.5), y=-7, edge=.12) + group(plaque(name, 94, 27, tone(colour, -.12)), y=33)
    return _round(colour, sign)


def _play():
    petal = solid("M-13 -64C-19 -76 -6 -79 0 -83C6 -79 19 -76 13 -64Z", YELLOW, 1.4, 0)
    return (group(around(16, petal), filter=shadow(.8)) + _sweet(140, 140, GREEN, 9)
            + around(32, disc(1.7, SAFFRON, y=-65.5)))


def _play_arrow():
    """A samosa on its side."""
    arrow = rounded([(-39, -52), (56, 0), (-39, 52)], .2)
    crimps = "".join(stroke(f"M-38 {y}Q-32 {y - 1} -29 {y + 3}", "#e0a03c", 1.8) for y in range(-32, 31, 8))
    return group(solid(arrow, "#ffe291", 0, inside=crimps), stroke(arrow, "#9a5416", 2.6), filter=shadow(2.4)) + face(48, "grin", -2, -1, .5)


RECIPES = {
    "BT_Menu.png": _round(SAFFRON, icons.menu),
    "BT_Home.png": _round(BLUE, icons.home),
    "BT_sound.png": _round(TEAL, icons.music),
    "BT_mute.png": _round(_SLATE, icons.no_music),
    "BT_Level_MoreApps.png": _round(PURPLE, icons.games),
    "BT_Level_Next.png": _round(GREEN, icons.forward),
    "BT_Level_Back.png": _round(GREEN, icons.back),
    "BT_camera.png": _round(GREEN, icons.camera),
    "BT_info.png": _round(BLUE, icons.info),
    "BT_Share.png": _round(TEAL, icons.share),
    "BT_Rate.png": _round(SAFFRON, icons.rate),
    "BT_close.png": _round(RED, icons.cross, 37),
    "web_close.png": _round(RED, icons.cross),
    "BT_facebook.png": _lettered("Facebook", PURPLE),
    "BT_twitter.png": _lettered("Twitter", TEAL),
    "BT_youtube.png": _lettered("YouTube", SAFFRON),
    "BT_Splash_Rateus.png": _wide(SAFFRON, icons.rate, "Rate us", 170),
    "BT_Exit_No_now.png": _wide(BLUE, icons.home, "Dishes"),
    "BT_Exit_Rateus.png": _wide(SAFFRON, icons.rate, "Rate us"),
    "BT_yes.png": _wide(RED, icons.door, "Yes"),
    "BT_no.png": _wide(GREEN, icons.play, "No"),
    "BT_get_it.png": _wide(GREEN, icons.forward, "Get it", 140, 56),
    # These two alternate five times in two seconds, so they differ only a little.
    "privacy.png": _wide(BLUE, icons.lock, "Privacy policy", 220, 56),
    "privacy1.png": _wide(tone(BLUE, .08), icons.lock, "Privacy policy", 220, 56),
    "play.png": picture(170, 170, _play),
    "play1.png": picture(100, 110, _play_arrow),
}
