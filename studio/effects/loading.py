"""The loading screen's story: six snacks dance to the drum, the tiffin box pops open, and in they jump."""
from kit import *

from .puppet import Animation, Part, bone, skeleton

# The screen's sounds, in seconds.
BEAT = .41
DRUMS = [BEAT * n for n in range(9)]
POP = 3.68
WHOOSHES = [5.1 + .5 * n for n in range(6)]
LAST_JUMP = 8.1

GROUND = 232
BOX_HEIGHT = 196
WORD = "Loading..."
WORD_SIZE, WORD_HEIGHT = 92, 122
WORD_COLOURS = [RED, SAFFRON, GREEN, TEAL, BLUE, PURPLE, PINK, RED, SAFFRON, GREEN]


def vada_pav():
    heel = group(solid(slab(108, 26, 13), "#f6cf8a"), y=44)
    chutney = group(solid(blob(56, .12, 14, .2), GREEN_CHUTNEY), y=29)
    crown = "M-58 2C-62 -40 -34 -54 0 -54C34 -54 62 -40 58 2Q52 14 0 14Q-52 14 -58 2Z"
    return (heel + chutney + group(solid(blob(50, .05, 13, .44), "#ffcb38"), y=15)
            + solid(trace(crown, 24), "#f0a845") + green_chilli(size=1.1).draw(2, -54, 8))


def paneer_cube():
    sear = "".join(stroke(f"M{x} -29L{x + 14} -42", "#e0932e", 5, .8) for x in (-30, -8, 14))
    top = path("M-60 -22L-36 -52H62L36 -22Z", "#fffaea") + sear
    side = path("M36 -22L62 -52V36L36 62Z", "#f0c878")
    outline = rounded([(-52, -24), (-30, -48), (56, -48), (56, 32), (36, 56), (-52, 56)], .14)
    return group(solid(outline, "#ffefc2", gloss=0, inside=top + side), coriander_leaf(size=1.2).draw(30, -48, 20), x=6)


def bowl_of_chhole():
    bowl = bowl_front(60, 62, BLUE, heap(chick_pea(cooked=1, sauce=MASALA, soak=.2), 52, .4, 20) + coriander_leaf.draw(4, -26))
    without_its_shadow = "M-62 -60H62V0C62 30 51 58 28 68V77H-28V68C-51 58 -62 30 -62 0Z"
    return group(clipped(without_its_shadow, bowl), y=-20)


# Left to right: how each is drawn, where it stands, and the height and width of its face.
SNACKS = {
    "bhatura": (lambda: bhatura(62, squash=.92), -432, 2, 82),
    "rasgulla": (lambda: group(rasgulla(50), pistachio.draw(-6, -44), saffron_strand.draw(10, -40), y=7), -308, 12, 72),
    "vada pav": (vada_pav, -184, -16, 68),
    "idli": (lambda: group(idli(60, .84), y=7), 184, 9, 80),
    "chhole": (bowl_of_chhole, 308, 26, 62),
    "paneer": (paneer_cube, 432, 16, 72),
}
JUMPING_ORDER = ["vada pav", "idli", "rasgulla", "chhole", "bhatura", "paneer"]
SNACK_MIDDLE = 70  # above its soles


def with_feet(draw):
    foot = tube("M18 44V62", "#c9772e", 6, 1.4) + group(solid(oval(13, 7), RED, 1.5), x=23, y=63)
    return mirrored(foot) + draw()


def tin(top, height, colour, inside=""):
    """One tier of the box."""
    side = f"M-100 {top}Q0 {top + 30} 100 {top}V{top + height}Q0 {top + height + 30} -100 {top + height}Z"
    return solid(side, colour, 2.5, 0, inside, metal(colour)) + tube(f"M-101 {top}Q0 {top + 30} 101 {top}", BRASS, 6)


def painted_band(y):
    return "".join(marigold(11, x, y + 15 * (1 - (x / 100) ** 2), YELLOW) for x in range(-72, 73, 36))


def box_front():
    clasps = mirrored(tube(f"M105 -22V{-BOX_HEIGHT + 14}", BRASS, 8))
    return (clasps + tin(-58, 46, PINK, painted_band(-33)) + tin(-150, 92, "#dfe8f0") + tin(-BOX_HEIGHT, 46, TEAL, painted_band(-171)))


def box_mouth():
    return ellipse(101, 17, linear((0, "#5d6b7c"), (1, "#a9b6c4")), stroke=tone(BRASS, -.1), stroke_width=6)


def lid():
    cap = "M-104 0C-100 -50 100 -50 104 0Q0 32 -104 0Z"
    return (tube("M-40 -26C-44 -88 44 -88 40 -26", BRASS, 10) + solid(trace(cap, 40), STEEL, 2.5, .8, fill=metal("#dfe8f0"))
            + tube("M-105 1Q0 32 105 1", BRASS, 8))


def letter(index):
    def draw():
        # A headline's shadow filter crops the cream edge of a letter as thin as an i, so that edge is laid under it again.
        edge = "".join(lettering(WORD[index], WORD_SIZE, CREAM, CREAM, y=WORD_SIZE * drop, edge=.26) for drop in (0, .05))
        return edge + headline(WORD[index], WORD_SIZE, WORD_COLOURS[index])
    return Part(104, 156, draw)


MOODS = ("grin", "wow", "laugh")
PARTS = {
    **{name: Part(140, 150, lambda draw=draw: with_feet(draw)) for name, (draw, *_) in SNACKS.items()},
    **{mood: Part(130, 100, lambda mood=mood: face(120, mood)) for mood in MOODS},
    **{f"letter {index}": letter(index) for index in range(len(WORD))},
    "box": Part(230, 216, box_front, (115, 10)),
    "mouth": Part(214, 44, box_mouth),
    "lid": Part(228, 112, lid, (114, 26)),
    "shadow": Part(120, 28, lambda: ground_shadow(60, 14)),
    "sparkle": Part(64, 64, lambda: sparkle(32)),
}
SPARKLES = [(-150, 120), (-95, 200), (-30, 95), (45, 110), (105, 205), (155, 115)]  # where they fly to, from the mouth


def faces(owner, parent, y, width):
    return [bone(f"{owner} {mood}", parent, mood, y=y, scaleX=round(width / 120, 3), scaleY=round(width / 120, 3),
                 opacity=int(mood == "grin")) for mood in MOODS]


def snack_bones(name):
    """It is squashed about its soles, and turns about its middle."""
    _, x, face_y, face_width = SNACKS[name]
    return [bone(name, x=x, y=GROUND), bone(f"{name} body", name, name, y=SNACK_MIDDLE), *faces(name, f"{name} body", -face_y, face_width)]


def letter_bones():
    widths = [max(text_width(character, WORD_SIZE) + 10, 41) for character in WORD]
    return [bone(f"letter {index}", picture=f"letter {index}", x=round(sum(widths[:index]) + (width - sum(widths)) / 2, 1), y=WORD_HEIGHT)
            for index, width in enumerate(widths)]


def bones():
    return [
        *(bone(f"{name} shadow", picture="shadow", x=x, y=GROUND) for name, (_, x, *_) in SNACKS.items()),
        bone("box shadow", picture="shadow", y=GROUND - 4, scaleX=2.3, scaleY=1.8),
        bone("box", y=GROUND - 6),
        bone("mouth", "box", "mouth", y=BOX_HEIGHT),
        *(each for name in SNACKS for each in snack_bones(name)),
        bone("front", "box", "box"),
        *faces("box", "box", 88, 116),
        bone("lid", "box", "lid", y=BOX_HEIGHT),
        *(bone(f"sparkle {index}", "mouth", "sparkle", scaleX=0, scaleY=0) for index in range(len(SPARKLES))),
        *letter_bones(),
    ]


def leap(act, name, start, end, height):
    act.bounce(name, start, end, height, GROUND)
    for time, ease, scale in ((start, "step", 1), ((start + end) / 2, "out", .6), (end, "in", 1)):
        act.key(f"{name} shadow", time, ease, scale=scale)


def dance(act):
    """Neighbours take turns, so that three of them land on every drumbeat."""
    for beat, now in enumerate(DRUMS):
        for name in list(SNACKS)[beat % 2::2]:
            leap(act, name, now, now + BEAT, 78)
            for time, turn in ((now, 0), (now + BEAT / 2, 13 if beat % 4 < 2 else -13), (now + BEAT, 0)):
                act.key(f"{name} body", time, turn=turn)
        act.squash("box", now + .04, .05)
        act.squash("box", now + BEAT * .6, -.03)
        act.key("box", now, turn=2.5 * (-1) ** beat)
    act.key("box", POP, turn=0)


def open_the_box(act):
    for time, amount in ((POP - .03, .14), (POP + .1, -.12), (POP + .3, .04), (POP + .45, 0)):
        act.squash("box", time, amount)
    act.key("lid", POP, y=BOX_HEIGHT, turn=0)
    act.key("lid", POP + .5, "out", y=BOX_HEIGHT + 260, turn=368)
    for index, now in enumerate(WHOOSHES[:-1]):
        act.key("lid", now, y=BOX_HEIGHT + (266 if index % 2 else 250), turn=368 if index % 2 else 352)
    for index, (x, y) in enumerate(SPARKLES):
        act.key(f"sparkle {index}", POP, x=0, y=0, scale=0, turn=0)
        act.key(f"sparkle {index}", POP + .25, "out", scale=1.2)
        act.key(f"sparkle {index}", POP + .9, "out", x=x, y=y, turn=120)
        act.key(f"sparkle {index}", POP + .9, "in", scale=0)

    # A gasp, and then a cheer that runs along the row.
    for index, name in enumerate(SNACKS):
        cheer = POP + .42 + index * .05
        act.swap(POP, f"{name} grin", f"{name} wow")
        act.swap(cheer, f"{name} wow", f"{name} laugh")
        leap(act, name, cheer, cheer + .42, 96)
        act.swap(cheer + .55, f"{name} laugh", f"{name} grin")
    act.swap(POP, "box grin", "box wow")
    act.swap(WHOOSHES[0] + .3, "box wow", "box laugh")


def jump_in(act, name, whoosh):
    x = SNACKS[name][1]
    start, top, end = whoosh - .1, whoosh + .17, whoosh + .38
    for wait in WHOOSHES[:WHOOSHES.index(whoosh)]:
        act.hop(name, wait, wait + .25, 16, GROUND)
    act.swap(start, f"{name} grin", f"{name} laugh")
    for time, amount in ((start - .12, 0), (start, .2), (start + .08, -.12)):
        act.squash(name, time, amount)
    act.key(name, start, x=x, y=GROUND)
    act.key(name, top, "out", y=GROUND + BOX_HEIGHT + 56)
    act.key(name, top + .13, "smooth", x=0)
    act.key(name, end, "in", y=GROUND + 60, scale=.8)
    act.key(name, end, "step", opacity=1)
    act.key(name, end + .001, "step", opacity=0)
    act.key(f"{name} body", start, turn=0)
    act.key(f"{name} body", end, "linear", turn=360 if x < 0 else -360)
    act.key(f"{name} shadow", start, opacity=1)
    act.key(f"{name} shadow", start + .15, opacity=0)
    for time, amount in ((end - .06, 0), (end + .03, .09), (end + .12, -.03)):
        act.squash("box", time, amount)


def close_and_go(act):
    act.key("lid", LAST_JUMP - .3, y=BOX_HEIGHT + 260, turn=360)
    act.key("lid", LAST_JUMP - .08, "in", y=BOX_HEIGHT)
    act.hop("box", LAST_JUMP - .06, LAST_JUMP + .4, 110, GROUND - 6)
    act.squash("box", LAST_JUMP + .3, 0)


def spell(act):
    """A letter hops to each beat, and a ripple runs through the word at each whoosh."""
    for index, now in enumerate([*DRUMS, POP]):
        act.hop(f"letter {index}", now, now + .34, 26, WORD_HEIGHT)
        for whoosh in WHOOSHES:
            act.hop(f"letter {index}", whoosh + index * .03, whoosh + index * .03 + .26, 12, WORD_HEIGHT)


def story():
    act = Animation()
    dance(act)
    open_the_box(act)
    for name, whoosh in zip(JUMPING_ORDER, WHOOSHES):
        jump_in(act, name, whoosh)
    close_and_go(act)
    spell(act)
    return act


RECIPES = skeleton(PARTS, bones, lambda: {"loading_ani": story()}, json_file="food_loading_screen.json",
                   atlas_file="food_loading_screen.atlas", page_file="food_loading_screen.png")
