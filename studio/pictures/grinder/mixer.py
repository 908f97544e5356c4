"""The mixer. The jar's parts and layers share one canvas, and are drawn about the middle of the jar's floor."""
from kit import *

BODY = "#f0483a"
MOUTH_Y, MOUTH_RADIUS, FLOOR_RADIUS = -200, 101, 76
TILT = .17
JAR_ORIGIN = (124, 84)


def radius_at(y):
    return FLOOR_RADIUS + (MOUTH_RADIUS - FLOOR_RADIUS) * y / MOUTH_Y


def drum(top, top_radius, bottom, bottom_radius, open_top=False):
    """The outline of an upright cone's stump, or with `open_top` of its near wall alone."""
    def half_round(radius, y, start, end):
        return moved([polar(radius, start + (end - start) * i / 24) for i in range(25)], y=y, scale=(1, TILT))
    return half_round(top_radius, top, 180, 0 if open_top else 360) + half_round(bottom_radius, bottom, 0, 180)


def glass(margin=0, open_top=False):
    return drum(MOUTH_Y, MOUTH_RADIUS + margin, 0, FLOOR_RADIUS + margin, open_top)


def jar_part(draw):
    return picture(298, 340, draw, JAR_ORIGIN)


def _band(shape, colour):
    return path(shape, metal(colour), stroke=tone(colour, -.5), stroke_width=2)


def jar_back():
    blade = solid("M0 0Q24 -2 50 -22Q40 8 0 8Z", STEEL, 1.4, .8)
    return (ground_shadow(90, 17, 2, 27) + group(tube("M92 -172C172 -186 160 -62 80 -46", BODY, 19), filter=shadow(2))
            + path(glass(5), linear((0, "#c3e9f8", .86), (.4, "#ecfaff", .74), (1, "#9fd2ea", .88), to=(1, 0)))
            + ellipse(MOUTH_RADIUS + 3, (MOUTH_RADIUS + 3) * TILT, "#8cc6e2", y=MOUTH_Y, fill_opacity=.4, stroke="#5b9cc0", stroke_width=7)
            + ellipse(MOUTH_RADIUS + 3, (MOUTH_RADIUS + 3) * TILT, "none", y=MOUTH_Y, stroke="#e8f8ff", stroke_width=3.6)
            + ellipse(FLOOR_RADIUS, FLOOR_RADIUS * TILT, hollow(STEEL)) + group(mirrored(blade), y=-12)
            + solid(moved(slab(14, 22, 5), y=-10), STEEL, 1.4))


def jar_front():
    wall = glass(5, True)
    marks = "".join(stroke(f"M{radius_at(y) * .5} {y + 13}l{(22, 13)[i % 2]} {(-3, -1.6)[i % 2]}", WHITE, 2.6, .85)
                    for i, y in enumerate(range(-170, -30, 22)))
    lip = drum(MOUTH_Y - 3, MOUTH_RADIUS + 7, MOUTH_Y + 5, MOUTH_RADIUS + 6, True)
    return (path(wall, linear((0, WHITE, .5), (.1, WHITE, .04), (.75, "#6fb4d8", 0), (.95, "#4f94bc", .26), (1, WHITE, .5), to=(1, 0)))
            + path(ribbon("M-78 -176L-59 -8", 13), WHITE, opacity=.62) + path(ribbon("M-59 -170L-51 -84", 5), WHITE, opacity=.5)
            + marks + stroke(wall, "#4f8fb4", 2.4) + path(lip, metal(GLASS), stroke="#4f8fb4", stroke_width=1.8)
            + _band(drum(10, 80, 26, 76, True), tone(IRON, .05)) + _band(drum(-2, 84, 13, 83, True), STEEL))


def cap():
    y = MOUTH_Y - 10
    return (_band(drum(y, 111, y + 13, 111), BODY) + solid(moved(oval(111, 111 * TILT), y=y), tone(BODY, .12), 2, .5)
            + solid(f"M-82 {y}C-70 {y - 34} 70 {y - 34} 82 {y}C60 {y + 15} -60 {y + 15} -82 {y}Z", BODY)
            + _band(drum(y - 36, 23, y - 17, 18), CREAM) + ellipse(23, 5, WHITE, y=y - 36, stroke=tone(CREAM, -.5), stroke_width=1.6))


def base():
    """Drawn about its button."""
    shell = "M-80 -112Q-96 -110 -99 -84L-114 52Q-116 84 -84 87Q0 96 84 87Q116 84 114 52L99 -84Q96 -110 80 -112Z"
    skirt = path("M-130 54Q0 76 130 54V110H-130Z", metal(STEEL), stroke=tone(STEEL, -.5), stroke_width=1.6)
    panel = solid("M-54 -88Q0 -82 54 -88Q68 -88 69 -72L74 30Q75 50 56 52Q0 58 -56 52Q-75 50 -74 30L-69 -72Q-68 -88 -54 -88Z", CREAM, 1.8, 0)
    vents = mirrored("".join(stroke(f"M{85 + y * .08} {y}l13 -2", tone(BODY, -.42), 3.4) for y in (6, 18, 30)))
    feet = mirrored(solid(moved(slab(38, 20, 8), 72, 88), IRON, gloss=0))
    return (ground_shadow(118, 17, 2, 87, .6) + feet + solid(shell, BODY, 2.4, .7, skirt) + panel + vents + face(74, "grin", y=-62)
            + _band(drum(-118, 86, -108, 88), STEEL) + ellipse(86, 86 * TILT, hollow(tone(STEEL, .2)), y=-118, stroke=tone(STEEL, -.5), stroke_width=2)
            + ellipse(34, 7, IRON, y=-118) + _band(drum(-128, 15, -119, 15), IRON))


def button(colour, lit):
    sign = group(stroke(arc(15, -52, 232), WHITE, 5.5), stroke("M0 -19V-3", WHITE, 5.5), y=1.5, filter=shadow(1.2))
    return ((disc(50, radial((.7, "#c8ff70"), (1, "#c8ff70", 0))) if lit else "")
            + group(disc(39, metal(STEEL, (1, 1)), stroke=tone(STEEL, -.5), stroke_width=2), filter=shadow(2))
            + solid(oval(30 if lit else 32), colour) + sign)


def wire():
    """The mixer's lead and the stove's hose. It plugs in at its right end, and is long enough to leave a wide screen."""
    lead = tube("M-460 4C-340 -20 -260 22 -150 12S20 -20 120 -2S300 14 410 0", "#4d8fd6", 9)
    ribs = "".join(stroke(f"M{x} -7V7", tone(IRON, -.4), 1.6) for x in (418, 425, 432))
    return group(lead, solid("M408 -7L450 -11V11L408 7Z", IRON), ribs, filter=shadow(3))


RECIPES = {
    "mixer_wire.png": picture(900, 60, wire),
    "mixer_base.png": picture(240, 260, base, (119, 104)),
    "mixer_button_off.png": picture(100, 100, lambda: button(RED, False)),
    "mixer_button_on.png": picture(100, 100, lambda: button(GREEN, True)),
    "mixer_back.png": jar_part(jar_back),
    "mixer_front.png": jar_part(jar_front),
    "mixer_cap.png": jar_part(cap),
    "black_image.png": jar_part(lambda: path(glass(), "#000000")),
}
