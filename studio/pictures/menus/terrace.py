"""The view behind the start and loading screens: a palace town in evening light, over a laid table."""
from kit import *

from .ornament import LEAF, ROSE, bell, flower, garland, paisley, sunburst, toran

WIDTH, HEIGHT = 1024, 768
# Backgrounds are stretched to fill wide screens, so whatever has a shape of its own is drawn a little slim.
SLIM = .86


def slim(drawing, x, y, scale=1, turn=0):
    return group(group(drawing, turn=turn), x=x, y=y, scale=(scale * SLIM, scale))


def cloud():
    return path("M-90 0C-96 -22 -66 -34 -52 -24C-48 -56 2 -62 14 -34C32 -48 60 -38 60 -20C82 -26 100 -12 92 0Z",
                linear((0, WHITE, .95), (1, "#ffe9d0", .55)))


def _kite(colour, stripe):
    sail = [(0, -26), (24, 0), (0, 26), (-24, 0)]
    return (stroke("M0 0Q-10 90 -70 170", WHITE, 1, .7) + path("M0 22L9 38H-9Z", stripe, stroke=tone(stripe, -.4), stroke_width=1.2)
            + path(sail, colour) + path("M0 -26L24 0H0ZM0 26L-24 0H0Z", stripe) + stroke(sail, tone(colour, -.4), 1.4))


def _window(x, y, width, colour):
    return path(moved("M-5 0V-10Q-5 -14 0 -18Q5 -14 5 -10V0Z", x, y, scale=width / 10), colour)


def tower(height, wall, roof, light):
    """A domed pavilion on a tower that stands on (0, 0)."""
    onion = "M-22 0C-38 -24 -10 -32 0 -46C10 -32 38 -24 22 0Z"
    top = (stroke("M0 -44V-58", roof, 2) + disc(2.6, roof, y=-51) + path(onion, linear((0, tone(roof, .4)), (1, tone(roof, -.06)), to=(1, .3)))
           + path("M-24 -2H24L34 6H-34Z", tone(wall, -.1)))
    storeys = "".join("".join(_window(x, y + 30, 10, light) for x in (-15, 0, 15)) + box(-29, y + 32, 58, 4, 2, tone(wall, .3))
                      for y in range(-height, 0, 40))
    return box(-25, -height, 50, height, 0, linear((0, tone(wall, .14)), (1, tone(wall, -.05)), to=(1, 0))) + storeys + group(top, y=-height)


def _town(towers, wall, roof, light, scale):
    """Each tower is (x, height); a rampart joins them."""
    rampart = box(0, -34, WIDTH, 34, 0, wall) + "".join(_window(x, -33, 7, wall) + _window(x, -8, 7, light) for x in range(4, WIDTH, 13))
    return rampart + "".join(slim(tower(height, wall, roof, light), x, 0, scale) for x, height in towers)


def banana_plant():
    blade = "M0 0C-46 -50 -44 -170 10 -240C56 -170 44 -50 0 0Z"
    veins = "".join(stroke(f"M-44 {y - 30}Q-14 {y - 4} 2 {y}Q18 {y - 4} 48 {y - 30}", tone(LEAF, -.25), 1.2, .5) for y in range(-210, -10, 14))
    return "".join(group(solid(blade, tone(LEAF, light), 2, 0, veins + stroke("M0 0Q-2 -130 10 -240", "#b5e07a", 3.5)), turn=turn, scale=size)
                   for turn, size, light in ((-4, 1, -.1), (26, .88, .05), (56, .68, .18)))


def view(horizon):
    """Everything beyond the table, whose far edge is at `horizon`."""
    sky = linear((0, "#2fb9d6"), (.3, "#8fdfe0"), (.56, "#ffeeb0"), (.8, "#ffc76a"), (1, "#ff9d5c"))
    clouds = "".join(slim(cloud(), x, y, size) for x, y, size in ((120, 170, 1.1), (900, 200, 1.2), (330, 300, .7), (700, 110, .8), (690, 320, .6)))
    far = _town([(x, rng.randrange(70, 170)) for x in range(20, WIDTH, 58)], "#f9b48e", "#f9b48e", "#fdcfa0", .72)
    near = _town(((40, 120), (262, 80), (322, 120), (382, 60), (612, 60), (668, 104), (724, 70), (930, 80), (990, 130)),
                 "#ee7f7c", "#ffcf5a", "#b8456a", .95)
    return (box(0, 0, WIDTH, horizon + 2, 0, sky) + slim(disc(300, glow("#fffbe0")), 500, horizon - 50) + clouds
            + group(far, y=horizon - 14) + group(near, y=horizon + 2))


def sunbeams(x, y):
    return group(sunburst(720, 18, WHITE, .4), x=x, y=y)


def kites(*places):
    sails = ((ROSE, YELLOW), (PURPLE, WHITE), (SAFFRON, GREEN))
    return "".join(slim(_kite(*sail), x, y, size, 18) for sail, (x, y, size) in zip(sails, places))


def greenery(horizon):
    plant = slim(banana_plant(), -6, horizon + 20)
    return plant + group(plant, x=WIDTH, scale=(-1, 1))


def decorations(*tassels_at):
    """What hangs along the top of the screen."""
    tassels = "".join(slim(garland("M0 0V130", 10) + bell(0, 134), x, 10) for x in tassels_at)
    return group(tassels, group(toran(round(WIDTH / SLIM), 6), scale=(SLIM, 1)), filter=shadow(3, .25))


def table(horizon, colour=TEAL):
    """A block-printed cloth from `horizon` to the bottom of the screen."""
    depth, dark = HEIGHT - horizon, tone(colour, -.3)
    prints, y, row = "", 34, 0
    while y < depth - 50:
        size = .62 + y / 420
        for column in range(-12, 13):
            motif = paisley(tone(colour, .4), colour) if row % 2 else flower(17, tone(colour, .5), YELLOW)
            prints += group(motif, x=WIDTH / 2 + (column + row % 2 / 2) * 76 * size, y=y, scale=(size * SLIM, size * .6), opacity=.5)
        y, row = y + 30 * size, row + 1
    cloth = box(0, 0, WIDTH, depth, 0, radial((0, tone(colour, .18)), (.6, colour), (1, tone(colour, -.2)), at=(.5, .25), r=.8))
    return group(cloth, prints, hem(WIDTH, 16), group(hem(WIDTH, 44), y=depth - 44), stroke(f"M0 0H{WIDTH}", dark, 2), y=horizon)


def hem(width, height):
    """A woven border, from its upper left corner."""
    step = round(height * .8)
    motifs = "".join(slim(flower(height * .3, CREAM if i % 2 else YELLOW, SAFFRON), x, height / 2)
                     for i, x in enumerate(range(0, width + step, step)))
    return (box(0, 0, width, height, 0, "#c92c63") + motifs
            + "".join(stroke(f"M0 {height * share}H{width}", YELLOW, height * .09) for share in (.06, .94)))
