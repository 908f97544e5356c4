"""The kitchen timer: it marches on the spot while its lamps light up, then rings for joy."""
from kit import *

from .puppet import Animation, Part, bone, skeleton

RADIUS = 150
LEG = 182  # from the ground to the middle of the dial
TICK = .25  # as in "clock_run.mp3"
TICKS = 15  # the hand is once round just before the earliest ring
RINGING = 1.75  # the hammer's share of "clock_time_out.mp3"
SIDES = {"left": -1, "right": 1}


def case():
    sockets = around(TICKS, disc(9, hollow("#f1ddb4"), y=-108, stroke="#cfae78", stroke_width=1.4))
    return (solid(oval(RADIUS), RED, 3, .75) + disc(129, metal(BRASS, (1, 1)), stroke=tone(BRASS, -.5), stroke_width=2)
            + disc(123, radial((0, WHITE), (.75, CREAM), (1, "#f3dcae"), at=(.53, .55), r=.55), stroke=tone(BRASS, -.4), stroke_width=1.6)
            + sockets)


def bell():
    cup = "M-62 -22C-62 -100 62 -100 62 -22Q0 -10 -62 -22Z"
    return (tube("M0 4V-30", STEEL, 12) + group(solid(oval(11), BRASS), y=-85) + solid(cup, YELLOW, 2.5, .9)
            + tube("M-62 -22Q0 -10 62 -22", BRASS, 8))


def hammer():
    return tube("M0 0V-52", STEEL, 7) + group(solid(slab(38, 22, 9), STEEL, fill=metal(STEEL, (0, 1))), y=-58)


def arm():
    """Reaches to the right, in an oven mitt."""
    mitt = "M0 -14C4 -20 8 -36 18 -34C26 -32 22 -22 20 -18C60 -26 62 26 22 20Q8 18 0 14Z"
    dots = "".join(disc(3, WHITE, x, y, opacity=.85) for x, y in ((16, 6), (28, -8), (32, 9), (43, -1), (14, -8)))
    return tube("M0 0Q30 10 58 0", RED, 15) + group(solid(mitt, TEAL, inside=dots), solid(slab(13, 36, 6), CREAM), x=58, turn=-12)


def leg():
    """From the hip, with the curled toe of its slipper to the right."""
    slipper = "M-18 -10Q4 -20 26 -8Q42 -4 46 -20C62 -6 48 14 26 14H-14Q-26 8 -18 -10Z"
    return tube("M0 0V44", RED, 17) + group(solid(slipper, TEAL, inside=stroke("M-24 10H50", YELLOW, 5)), disc(5, dome(YELLOW), 46, -21), y=46)


def pointer():
    return solid("M-5 6L-4 -70L-12 -68L0 -96L12 -68L4 -70L5 6Z", BLUE, 1.8, 0)


def mood(name):
    return Part(200, 170, lambda: face(176, name, y=4))


def ring_marks():
    return "".join(stroke(arc(radius, -125, -55), "#fff0a8", 7) for radius in (104, 126, 148))


PARTS = {
    "glow": Part(200, 200, lambda: disc(100, glow("#ffe9a0", .8))),
    "shadow": Part(300, 50, lambda: ground_shadow(150, 25, opacity=.6)),
    "case": Part(308, 308, case),
    "bell": Part(140, 114, bell, (70, 14)),
    "hammer": Part(44, 82, hammer, (22, 8)),
    "arm": Part(130, 74, arm, (12, 28)),
    "leg": Part(88, 78, leg, (28, 66)),
    "pointer": Part(30, 110, pointer, (15, 10)),
    "nose": Part(26, 26, lambda: solid(oval(10), RED, 1.6)),
    "lamp": Part(36, 36, lambda: disc(18, glow("#b6ff70")) + solid(oval(10), GREEN, 1.4, .9)),
    "waiting": mood("smile"),
    "eager": mood("wow"),
    "laughing": mood("laugh"),
    "ring": Part(184, 76, lambda: group(ring_marks(), y=118)),
    "ready": Part(360, 160, lambda: headline("Ready!", 100, GREEN)),
}


def on_rim(distance, degrees):
    """A pose that points outwards, clockwise from twelve o'clock."""
    x, y = polar(distance, degrees - 90)
    return dict(x=round(x, 1), y=round(-y, 1), turn=degrees)


def pair(name, parent, picture, **pose):
    """A bone on the right of `parent` and its twin in the mirror, so that the same keys move both alike."""
    return [each for side, sign in SIDES.items() for each in (bone(f"{side} of {name}", parent, scaleX=sign),
                                                             bone(f"{side} {name}", f"{side} of {name}", picture, **pose))]


ARM_AT_REST = 42
BELL = on_rim(RADIUS - 8, 36)
BONES = [
    # The screens place the timer down and to the left of their middle.
    bone("ground", x=116, y=-62),
    bone("glow", "ground", "glow", y=LEG + 10, scaleX=3.6, scaleY=3.6, opacity=.55),
    bone("shadow", "ground", "shadow"),
    bone("timer", "ground"),
    *pair("leg", "timer", "leg", x=58, y=60),
    bone("body", "timer", y=LEG),
    *pair("arm", "body", "arm", x=RADIUS - 10, y=-22, turn=ARM_AT_REST),
    *pair("ring", "body", "ring", **on_rim(RADIUS + 128, 44), opacity=0),
    bone("hammer", "body", "hammer", y=RADIUS - 8),
    *pair("bell", "body", "bell", **BELL),
    bone("case", "body", "case"),
    *(bone(f"lamp {n}", "body", "lamp", **on_rim(108, 360 * (n + 1) // TICKS), opacity=0) for n in range(TICKS)),
    bone("pointer", "body", "pointer"),
    bone("waiting", "body", "waiting"),
    bone("eager", "body", "eager", opacity=0),
    bone("laughing", "body", "laughing", opacity=0),
    bone("nose", "body", "nose"),
    bone("ready", "ground", "ready", y=-62, scaleX=0, scaleY=0),
]


def running():
    act = Animation()
    for n in range(TICKS):
        now, angle = n * TICK, 360 / TICKS * n
        act.key("pointer", now, turn=angle)
        act.key("pointer", now + .06, "out", turn=angle + 360 / TICKS + 5)
        act.key("pointer", now + .13, turn=angle + 360 / TICKS)
        act.key(f"lamp {n}", now, opacity=0, scale=.4)
        act.key(f"lamp {n}", now + .07, opacity=1, scale=1.6)
        act.key(f"lamp {n}", now + .25, scale=1)

    steps = 8
    act.key("body", 0, turn=0)
    for side in SIDES:
        act.key(f"{side} arm", 0, turn=ARM_AT_REST)
    for step in range(steps):
        now = step * 2 * TICK
        lifted, planted = ("left", "right") if step % 2 else ("right", "left")
        act.hop(f"{lifted} leg", now, now + 2 * TICK, 18, ground=60)
        act.hop("body", now, now + 2 * TICK, 9, ground=LEG)
        act.key("body", now + TICK, turn=5 * SIDES[planted])
        act.key(f"{lifted} arm", now + TICK, turn=ARM_AT_REST + 14)
        act.key(f"{planted} arm", now + TICK, turn=ARM_AT_REST - 30)
    act.swap(2.9, "waiting", "eager")
    return act


def ringing():
    act = Animation()
    act.swap(0, "waiting", "laughing")
    for n in range(TICKS):
        act.key(f"lamp {n}", 0, opacity=1)
        for flash in range(5):
            start = flash * .5 + n / TICKS * .5
            for time, scale in ((start, 1), (start + .08, 1.5), (start + .24, 1)):
                act.key(f"lamp {n}", time, scale=scale)

    blows = round(RINGING * 18)
    for blow in range(blows + 1):
        now, swing = blow / 18, (-1) ** blow if 0 < blow < blows else 0
        act.key("hammer", now, turn=30 * swing)
        act.key("body", now, turn=3 * swing)
        for side, sign in SIDES.items():
            act.key(f"{side} bell", now, turn=BELL["turn"] + 6 * swing * sign)

    for side in SIDES:
        for wave in range(7):
            act.key(f"{side} ring", wave / 4, "step", opacity=1, scale=.7)
            act.key(f"{side} ring", wave / 4 + .24, "in", opacity=.1, scale=1.15)
        act.key(f"{side} ring", RINGING, opacity=0)
        act.key(f"{side} arm", 0, turn=ARM_AT_REST)
        for wave in range(1, 15):
            act.key(f"{side} arm", wave * .2, turn=-32 if wave % 2 else -2)

    for start, height in ((.12, 52), (.82, 40), (1.52, 28), (2.3, 14)):
        act.bounce("timer", start, start + .38, height)
    for time, scale in ((.1, 0), (.35, 1.2), (.5, 1), (1.2, 1.07), (1.9, 1), (2.5, 1.07), (3, 1)):
        act.key("ready", time, scale=scale)
    act.key("glow", 0, opacity=.55)
    act.key("glow", .2, opacity=1)
    return act


RECIPES = skeleton(PARTS, lambda: BONES, lambda: {"clock_1": running(), "clock_2": ringing()},
                   json_file="clock_animation.json", atlas_file="clock_animation.atlas", page_file="clock_animation.png")
