"""Contact sheets: many baked pictures side by side, each with its name."""
import math

from PIL import Image

from kit import box, group, lettering, picture

from .raster import PIXELS_PER_UNIT, rasterise

WIDTH = 1000
CAPTION = 15


def contact_sheet(entries):
    columns = max(2, min(9, math.ceil(math.sqrt(len(entries) * 1.3))))
    cell = WIDTH // columns
    corners = [(i % columns * cell, i // columns * (cell + CAPTION)) for i in range(len(entries))]
    height = corners[-1][1] + cell + CAPTION

    def mounts():
        return box(0, 0, WIDTH, height, 0, "#2b2420") + "".join(
            group(box(1, 1, cell - 2, cell - 2, 4, "#8a7866"),
                  lettering(entry.path.stem, 10, outline=None, width=cell - 4, x=cell / 2, y=cell + 6), x=x, y=y)
            for entry, (x, y) in zip(entries, corners))

    sheet = rasterise(picture(WIDTH, height, mounts, origin=(0, height)).svg("sheet"))
    side = cell * PIXELS_PER_UNIT
    for entry, (x, y) in zip(entries, corners):
        image = Image.open(entry.path).convert("RGBA")
        image.thumbnail((side - 4, side - 4), Image.LANCZOS)
        sheet.alpha_composite(image, (x * PIXELS_PER_UNIT + (side - image.width) // 2,
                                      y * PIXELS_PER_UNIT + (side - image.height) // 2))
    return sheet.convert("RGB")
