"""The stove from above, drawn about its burner, with its flames and its knob."""
from kit import *

from .decor import petal

BURNER = (202, 268)
HOB = "#363a4c"
KNOB_Y = 225


def burner():
    prong = solid(moved(slab(16, 104, 7), y=-112), "#4b4e5c", 2, .35)
    return (disc(150, metal(tone(STEEL, -.1), (1, 1)), stroke="#1f2230", stroke_width=2) + disc(140, hollow("#8d97a6"), stroke="#59616f", stroke_width=1.5)
            + sheen(140, .3) + group(disc(78, metal(BRASS, (1, 1)), stroke=tone(BRASS, -.5), stroke_width=2), filter=shadow(4))
            + around(30, disc(3.2, "#4a2c10", y=-68)) + around(30, disc(2.2, "#4a2c10", y=-58), 6)
            + solid(oval(48), "#4b4e5c", 2, .4) + group(tube(oval(128), "#4b4e5c", 9), around(6, prong, 30), filter=shadow(4, .5)))


def crest():
    """Painted on the enamel, like the flowers on a lorry."""
    lotus = "".join(group(petal(24, 13, colour, stroke=CREAM, stroke_width=1.2), turn=turn)
                    for turn, colour in ((-68, SAFFRON), (68, SAFFRON), (-34, YELLOW), (34, YELLOW), (0, PINK)))
    vine = stroke("M30 -6Q55 -22 80 -9T132 -12", CREAM, 2) + "".join(
        group(petal(14, 9, "#b6f07a"), x=x, y=y, turn=turn) for x, y, turn in ((44, -13, 120), (66, -14, 50), (94, -4, 50), (116, -3, 110)))
    return mirrored(vine + disc(5, YELLOW, 138, -15)) + lotus


def stove():
    body, hob = moved(slab(396, 480, 52), -1, 21), moved(slab(374, 372, 40), -1, 0)
    reflection = path("M-190 -60L-30 -220H50L-190 20ZM-190 44L74 -220H96L-190 66Z", WHITE, opacity=.06)
    screws = "".join(solid(moved(oval(5.5), x - 1, y), BRASS, 1) for x in (-163, 163) for y in (-162, 162))
    slot = path(slab(190, 24, 12), linear((0, "#07383e"), (1, "#0f6468")), stroke=tone(TEAL, .45), stroke_width=2)
    dots = "".join(disc(2 + i * .5, "#3f8a8e", i * 18 - 72, stroke="#0b4a50", stroke_width=.8) for i in range(9))
    panel = group(slot, dots, lettering("OFF", 23, CREAM, "#0b565c", x=-135), lettering("ON", 23, CREAM, "#0b565c", x=133), x=3, y=KNOB_Y)
    return (group(solid(body, TEAL, 2.5, 0), filter=shadow(3.5)) + stroke(hob, tone(TEAL, .5), 7, .7)
            + path(hob, dome(HOB), stroke=BRASS, stroke_width=3) + clipped(hob, reflection) + screws + burner()
            + group(crest(), y=-193, scale=.85) + panel)


def flames(beat):
    """A ring of tongues that shows round the pan; on each beat the long ones and the short ones change places."""
    tongue = "M-13 0C-21 -14 -12 -24 -4 -28Q4 -32 2 -40C14 -33 22 -16 13 0Z"
    def fire(height):
        return group(path(tongue, linear((0, "#ff5a1e"), (.4, "#ff8f1f"), (1, "#ffb52e"))),
                     group(path(tongue, linear((0, "#ffd83d"), (1, "#fff8c4"))), scale=(.66, .74)),
                     ellipse(13, 21, glow("#3aa0ff"), y=-1), y=-160, scale=(1, height))
    outer = "".join(group(fire((.95 if (i + beat) % 2 else .74) * rng.uniform(.94, 1.04)), turn=i * 9) for i in range(40))
    jets = around(30, group(path(tongue, linear((0, "#9fe0ff"), (1, "#2a6cff"))), y=-74, scale=(.45, .85 + .15 * beat)), 6 * beat)
    heat = disc(201, radial((.7, "#ff7a1e", 0), (.88, "#ff7a1e", .75), (1, "#ff7a1e", 0))) + disc(130, glow("#3d9bff", .5))
    return heat + jets + outer + group(gauge(beat), x=3, y=KNOB_Y)


def gauge(beat):
    """Lit only while the stove burns: the dots of the slot glow from yellow to red, and ON shines."""
    dots = "".join(group(disc(4 + i * 1.1, glow(ramp(i / 8, YELLOW, RED), .55 + .1 * beat)), disc(2 + i * .5, ramp(i / 8, "#fff3a0", YELLOW, RED)), x=i * 18 - 72)
                   for i in range(9))
    return dots + disc(30, glow(YELLOW, .4 + .1 * beat), 133) + lettering("ON", 23, YELLOW, "#0b565c", x=133)


def knob():
    """A slider cap with a grip; the heat shows on the stove, not on the cap."""
    grip = "".join(stroke(f"M{x} -12V12", tone(RED, -.45), 3.2) + stroke(f"M{x - 1.2} -11V11", tone(RED, .45), 1.2) for x in (-8, 0, 8))
    return group(disc(33, metal(BRASS, (1, 1)), stroke=tone(BRASS, -.55), stroke_width=2), solid(oval(27), RED, 1.6), grip, filter=shadow(3.5, .5))


RECIPES = {
    "stove_1.png": picture(410, 490, stove, BURNER),
    "stove_2.png": picture(410, 490, lambda: flames(0), BURNER),
    "stove_2_1.png": picture(410, 490, lambda: flames(1), BURNER),
    "stove_3.png": picture(84, 84, knob),
}
