"""Writes a skeleton: its bones and keyframes, its atlas, and the page of pictures that the atlas describes."""
import json
from typing import Callable, NamedTuple

from kit import group, picture, text_file

PAGE_WIDTH = 1024
GUTTER = 4


class Part(NamedTuple):
    """A picture whose drawing's (0, 0) is the joint: in the middle, or `pivot` from its lower left corner."""
    width: int
    height: int
    draw: Callable[[], str]
    pivot: tuple = None


class Animation(dict):
    """Keyframes, by bone and by property. Unlike a drawing's, a bone's y grows upwards."""

    def key(self, bone, time, ease="smooth", **pose):
        """By `time` the bone has reached `pose`; `ease` shapes the way there. `scale` sets both scales."""
        if "scale" in pose:
            pose["scaleX"] = pose["scaleY"] = pose.pop("scale")
        for name, value in pose.items():
            keys = self.setdefault(bone, {}).setdefault(name, [])
            keys.append([round(time, 3), round(value, 3), ease])
            keys.sort(key=lambda key: key[0])

    def squash(self, bone, time, amount):
        """Flatter and wider, or for a negative amount taller and thinner."""
        self.key(bone, time, scaleX=1 + amount, scaleY=1 - amount)

    def hop(self, bone, start, end, height, ground=0):
        self.key(bone, start, y=ground)
        self.key(bone, (start + end) / 2, "out", y=ground + height)
        self.key(bone, end, "in", y=ground)

    def bounce(self, bone, start, end, height, ground=0):
        """A hop that crouches first, stretches in the air and lands with a squash."""
        self.hop(bone, start, end, height, ground)
        for time, amount in ((start - .12, 0), (start, .12), (start + .08, -.1), (end - .04, -.04), (end + .05, .15), (end + .18, 0)):
            self.squash(bone, time, amount)

    def swap(self, time, old, new):
        """Shows one bone in place of another."""
        for bone, opacity in ((old, 0), (new, 1)):
            self.key(bone, time - .001, "step", opacity=1 - opacity)
            self.key(bone, time, "step", opacity=opacity)


def bone(name, parent=None, picture=None, **pose):
    return {key: value for key, value in dict(name=name, parent=parent, picture=picture, **pose).items() if value is not None}


def _pack(parts):
    """Lays the parts on shelves, tallest first. Gives their atlas entries and the height of the page."""
    entries, x, y, top = {}, GUTTER, GUTTER, 0
    for name, part in sorted(parts.items(), key=lambda item: -item[1].height):
        if x + part.width + GUTTER > PAGE_WIDTH:
            x, y = GUTTER, top
        entries[name] = {"box": [x, y, part.width, part.height], "pivot": part.pivot or (part.width / 2, part.height / 2)}
        x, top = x + part.width + GUTTER, max(top, y + part.height + GUTTER)
    return entries, top


def _json(value, levels, indent=""):
    """Spreads the outer `levels` over lines, and keeps what is inside them on one."""
    if not levels or not isinstance(value, (dict, list)):
        return json.dumps(value)
    if isinstance(value, list):
        lines, (opening, closing) = [json.dumps(item) for item in value], "[]"
    else:
        lines, (opening, closing) = [f'"{key}": {_json(item, levels - 1, indent + "  ")}' for key, item in value.items()], "{}"
    return opening + ",".join(f"\n{indent}  {line}" for line in lines) + f"\n{indent}{closing}"


def skeleton(parts, bones, animations, *, json_file, atlas_file, page_file):
    """The three recipes of a skeleton. `bones` gives its bones, back to front, and `animations` their keyframes by name."""
    entries, height = _pack(parts)

    def page():
        return "".join(group(parts[name].draw(), x=entry["box"][0] + entry["pivot"][0], y=-entry["box"][1] - entry["pivot"][1])
                       for name, entry in entries.items())

    return {json_file: text_file(lambda: _json({"bones": bones(), "animations": animations()}, 4) + "\n"),
            atlas_file: text_file(lambda: _json({"page": page_file, "pictures": entries}, 2) + "\n"),
            page_file: picture(PAGE_WIDTH, height, page, origin=(0, 0), true_colour=True)}
