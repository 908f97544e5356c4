"""Colours are "#rrggbb". The palette, and ways of getting from one colour to another."""
import colorsys

WHITE = "#ffffff"
CREAM = "#fff6e0"
INK = "#5a2410"  # the darkest line: never black
SHADOW = "#4a1c08"

BLUE = "#3b9df0"
YELLOW = "#ffc526"
PINK = "#ff7fb0"
RED = "#ee3f2c"
SAFFRON = "#ff8f1f"
GREEN = "#55bd38"
TEAL = "#17b0ab"
PURPLE = "#9355d6"

STEEL = "#c5cfda"
COPPER = "#dd7f3c"
BRASS = "#eab638"
IRON = "#666773"
CLAY = "#c9622e"
WOOD = "#d99a52"
GLASS = "#d5f0fb"


def channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def from_channels(values):
    return "#" + "".join(f"{round(max(0, min(1, value)) * 255):02x}" for value in values)


def mix(start, end, amount):
    return from_channels(a + (b - a) * amount for a, b in zip(channels(start), channels(end)))


def ramp(amount, *colours):
    """The colour that lies `amount` (0 to 1) of the way along a row of colours."""
    position = max(0, min(1, amount)) * (len(colours) - 1)
    index = min(int(position), len(colours) - 2)
    return mix(colours[index], colours[index + 1], position - index)


def tone(colour, amount):
    """Lighter (up to 1) or darker (down to -1). Warm shadows lean to red and cool ones to blue, never to grey."""
    hue, light, saturation = colorsys.rgb_to_hls(*channels(colour))
    if amount >= 0:
        return from_channels(colorsys.hls_to_rgb(hue, light + (1 - light) * amount, saturation))
    hue += amount * .05 if .03 < hue < .2 else -amount * .04 if .2 <= hue < .7 else 0
    saturation *= 1 - max(0, light - .7) * min(1.6, -amount * 9)  # or a pale colour's shadow would glow
    return from_channels(colorsys.hls_to_rgb(hue % 1, light * (1 + amount), saturation))
