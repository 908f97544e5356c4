"""Words, drawn as outlines of Baloo 2 ExtraBold, so that no installed font can change a picture."""
import functools
from pathlib import Path

from .colour import CREAM, INK, WHITE, tone
from .light import linear, shadow
from .shapes import slab
from .svg import group, path, stroke

FONT_FILE = Path(__file__).resolve().parent.parent / ".cache" / "baloo-2-latin-800-normal.woff"
_EM = 1000
_MIDDLE = 300  # half the height of a capital


@functools.cache
def _font():
    from fontTools.ttLib import TTFont  # not at the top: the oven reads FONT_FILE before it installs anything
    return TTFont(FONT_FILE)


@functools.cache
def _outline(text):
    """The path data of a line, and its width, both in thousandths of its size."""
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen
    glyphs, names, x = _font().getGlyphSet(), _font().getBestCmap(), 0
    pen = SVGPathPen(glyphs)
    for letter in text:
        glyph = glyphs[names[ord(letter)]]
        glyph.draw(TransformPen(pen, (1, 0, 0, -1, x, _MIDDLE)))
        x += glyph.width
    return pen.getCommands(), x


def text_width(text, size):
    return _outline(text)[1] * size / _EM


def lettering(text, size, colour=WHITE, outline=INK, width=None, x=0, y=0, edge=.2, leading=.95):
    """Centred on (x, y), and shrunk if it is wider than `width`. `colour` may be a gradient; "\\n" breaks the line."""
    lines = text.split("\n")
    if width:
        size *= min(1, width / max(text_width(line, size) for line in lines))
    behind = front = ""
    for i, line in enumerate(lines):
        data, advance = _outline(line)
        spot = dict(x=-advance / 2, y=(i - (len(lines) - 1) / 2) * leading * _EM)
        behind += group(stroke(data, outline, edge * _EM), **spot) if outline else ""
        front += group(path(data, colour), **spot)
    return group(behind, front, x=x, y=y, scale=size / _EM)


def headline(text, size, colour, width=None, x=0, y=0):
    """Big sweet-shop letters: shaded, raised, and edged in cream."""
    dark, face = tone(colour, -.52), linear((0, tone(colour, .6)), (.5, colour), (1, tone(colour, -.1)))
    def layer(fill, outline, edge, drop):
        return lettering(text, size, fill, outline, width, x, y + size * drop, edge)
    return (group(layer(CREAM, CREAM, .26, 0), layer(CREAM, CREAM, .26, .05), filter=shadow(size * .04))
            + layer(dark, dark, .12, .05) + layer(face, dark, .12, 0))


def plaque(text, width, height, colour):
    """A glossy lozenge with a word or two on it."""
    face = linear((0, tone(colour, .22)), (.5, colour), (1, tone(colour, -.16)))
    return (path(slab(width, height, height * .5), WHITE, stroke=tone(colour, -.5), stroke_width=1.2)
            + path(slab(width - 5, height - 5, height * .5 - 2.5), face)
            + group(path(slab(width - height * .6, height * .3, height * .15), WHITE, opacity=.25), y=-height * .22)
            + lettering(text, height * .64, WHITE, tone(colour, -.58), width - height * .55))
