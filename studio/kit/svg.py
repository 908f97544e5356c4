"""SVG as strings. A drawing is a string, and `a + b` puts b over a. Y grows downwards."""
import hashlib
import re

_definitions = {}


def el(tag, body="", **attributes):
    """An element; underscores in attribute names become hyphens, and None leaves an attribute out."""
    written = "".join(f' {key.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
                      for key, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{body}</{tag}>"


def define(tag, body, **attributes):
    """Registers a gradient, filter, clip, mask or pattern, and returns the `url(#…)` that refers to it."""
    name = "d" + hashlib.md5(el(tag, body, **attributes).encode()).hexdigest()[:12]
    _definitions[name] = el(tag, body, id=name, **attributes)
    return f"url(#{name})"


def definitions_for(drawing):
    used, unread = {}, [drawing]
    while unread:
        for name in re.findall(r"url\(#(\w+)\)", unread.pop()):
            if name not in used:
                used[name] = _definitions[name]
                unread.append(used[name])
    return el("defs", "".join(used.values()))


def group(*parts, x=0, y=0, turn=0, scale=1, **attributes):
    """Scales (by a number or a pair), turns clockwise, then moves."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({across:.4f} {down:.4f})"
    return el("g", "".join(parts), transform=transform, **attributes)


def path_data(shape):
    """A shape is SVG path data, or a list of points that is closed into a polygon."""
    return shape if isinstance(shape, str) else "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in shape) + "Z"


def path(shape, fill, **attributes):
    return el("path", d=path_data(shape), fill=fill, stroke_linejoin="round", **attributes)


def stroke(shape, colour, width, opacity=None, **attributes):
    return path(shape, "none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_opacity=opacity,
                **attributes)


def disc(radius, fill, x=0, y=0, **attributes):
    return el("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ring(radius, colour, width, opacity=None, **attributes):
    return disc(radius, "none", stroke=colour, stroke_width=width, stroke_opacity=opacity, **attributes)


def ellipse(rx, ry, fill, x=0, y=0, **attributes):
    return el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def box(x, y, width, height, corner, fill, **attributes):
    return el("rect", x=x, y=y, width=width, height=height, rx=corner, fill=fill, **attributes)


def clipped(shape, *parts):
    return group(*parts, clip_path=define("clipPath", path(shape, "#000", clip_rule="evenodd")))


def around(count, part, start=0):
    """`part` repeated round the origin, like petals."""
    return "".join(group(part, turn=start + 360 * i / count) for i in range(count))


def mirrored(part):
    """`part` and its reflection in the line x = 0."""
    return part + group(part, scale=(-1, 1))
