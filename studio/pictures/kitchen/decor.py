"""What dresses the kitchen: tiles, timber, printed cloth and garlands. All of it bears being stretched sideways."""
from kit import *

INDIGO = "#2a6cb8"
MADDER = "#c22f48"
TIMBER = "#e8ad66"
TEAK = "#a85a28"


def petal(length, width, colour, start=0, **attributes):
    return path(f"M0 {-start}Q{width} {-start - length * .55} 0 {-start - length}Q{-width} {-start - length * .55} 0 {-start}Z",
                colour, **attributes)


def tile(main, accent):
    """A hand-painted glazed tile, 64 across."""
    corners = around(4, group(disc(15, main), disc(10.5, CREAM), disc(7, accent), x=32, y=32))
    flower = (around(4, petal(23, 15, main, 4) + petal(13, 6, tone(main, .6), 8)) + around(4, petal(14, 8, GREEN, 8), 45)
              + disc(6, accent) + disc(2.4, CREAM))
    glaze = box(-32, -32, 64, 64, 0, linear((0, WHITE, .4), (.45, WHITE, 0), (1, SHADOW, .1), to=(1, 1)))
    edge = slab(62, 62, 4)
    return path(edge, tone(CREAM, rng.uniform(-.03, .3))) + clipped(edge, corners, flower, glaze) + stroke(edge, "#b9976a", .9)


def tiles(y, rows, width, height):
    count = 1024 // width + 1
    colours = ((INDIGO, YELLOW), (TEAL, SAFFRON))
    return box(0, y, 1024, rows * height, 0, "#e3cda6") + "".join(
        group(tile(*colours[(row + i) % 2]), x=512 + (i - count // 2) * width, y=y + (row + .5) * height, scale=(width / 64, height / 64))
        for row in range(rows) for i in range(count + 1))


def moulding(y, height, colour):
    """A rounded strip from wall to wall."""
    profile = linear((0, tone(colour, .1)), (.25, tone(colour, .55)), (.6, colour), (1, tone(colour, -.35)))
    return box(-4, y, 1032, height, 0, profile, stroke=tone(colour, -.5), stroke_width=1.2)


def shade_below(y, height, opacity=.35):
    return box(0, y, 1024, height, 0, linear((0, SHADOW, opacity), (.4, SHADOW, opacity * .3), (1, SHADOW, 0)))


def planks(edges):
    """Boards between each pair of heights."""
    drawing = ""
    for top, bottom in zip(edges, edges[1:]):
        colour, board = tone(TIMBER, rng.uniform(-.04, .1)), f"M0 {top}H1024V{bottom}H0Z"
        x, y = rng.uniform(80, 940), rng.uniform(top + 18, bottom - 18)
        knot = "".join(stroke(f"M{x - r * 9} {y}Q{x} {y - r * 2} {x + r * 9} {y}Q{x} {y + r * 2} {x - r * 9} {y}", tone(colour, -.3), 1.1, .3)
                       for r in (2, 5, 9, 14))
        drawing += (path(board, linear((0, tone(colour, .1)), (1, tone(colour, -.03))))
                    + group(wood_grain(board, colour, ".0035 .16"), knot, opacity=.7)
                    + box(0, top - 1, 1024, 2, 0, "#a4622c", opacity=.6) + box(0, top + 1, 1024, 1.5, 0, "#ffe6b8", opacity=.6))
    return drawing


def printed_border(width, colour):
    """A block-printed band, 36 high, that runs rightwards from the origin."""
    motif = around(4, petal(10, 7, CREAM, 2)) + disc(2.6, YELLOW) + group(path("M0 -6L4 0L0 6L-4 0Z", YELLOW), x=18)
    teeth = mirrored(path("M0 -14l4.5 -4l4.5 4l4.5 -4l4.5 4Z", YELLOW))
    return box(0, -18, width, 36, 0, colour) + "".join(group(motif, teeth, group(teeth, turn=180), x=x) for x in range(0, width + 36, 36))


def sprigs(width, height, colour, opacity):
    """Rows of little printed flowers."""
    sprig = "".join(group(petal(8, 5, colour), turn=turn) for turn in (-50, 0, 50)) + disc(1.6, colour, y=4)
    return group(*(group(sprig, x=x + row % 2 * 22, y=y) for row, y in enumerate(range(20, height, 30)) for x in range(0, width, 44)),
                 opacity=opacity)


def weave(shape):
    return path(shape, WHITE, filter=mottle(".9 .05", .4), opacity=.13) + path(shape, SHADOW, filter=mottle(".05 .9", .4), opacity=.07)


def mango_leaf(length):
    leaf = moved("M0 0C15 14 12 36 0 56C-12 36 -15 14 0 0Z", scale=length / 56)
    return solid(leaf, tone("#4aa832", rng.uniform(-.1, .1)), 1.2, .3, stroke(f"M0 0V{length}", "#b5e584", 1.2))


def garland(y, swags, sag, size):
    """Marigolds hung from wall to wall, with mango leaves where they are tied."""
    span, drawing = 1024 / swags, ""
    count = round(span / size / 1.35)
    for swag in range(swags + 1):
        drawing += group(*(group(mango_leaf(size * length), turn=turn) for turn, length in ((-26, 3.6), (26, 3.6), (0, 4.4))), x=swag * span, y=y)
        drawing += "".join(marigold(size, (swag + i / count) * span, y + sag * 4 * i / count * (1 - i / count), (SAFFRON, YELLOW)[i // 2 % 2])
                           for i in range(count))
    return group(drawing, filter=shadow(3))


def daylight(height):
    """Warm from the upper left, and dimmer in the corners."""
    return box(0, 0, 1024, height, 0, radial((0, "#fff3c4", .2), (.5, "#ffe09a", 0), (.62, "#8a3a10", 0), (1, "#8a3a10", .3), at=(.46, .44), r=.78))
