"""From SVG to a small PNG."""
import io
import subprocess

from PIL import Image

PIXELS_PER_UNIT = 2
ALPHA_SLACK = 3


def pipe(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def rasterise(svg):
    png = pipe(["rsvg-convert", "--unlimited", f"--zoom={PIXELS_PER_UNIT}"], svg.encode())
    return Image.open(io.BytesIO(png)).convert("RGBA")


def encode(image, **options):
    png = io.BytesIO()
    image.save(png, "PNG", **options)
    return png.getvalue()


def snap(alpha):
    """The renderer skips what is clear or hidden, so nearly clear and nearly solid are made exactly so."""
    return 0 if alpha < ALPHA_SLACK else 255 if alpha > 255 - ALPHA_SLACK else alpha


def quantise(image):
    # With several threads pngquant's palette differs from run to run.
    command = ["env", "OMP_NUM_THREADS=1", "pngquant", "--speed=3", "--floyd=0.6", "--strip", "256", "-"]
    small = Image.open(io.BytesIO(pipe(command, encode(image, compress_level=1))))
    alphas = small.info.get("transparency")
    if isinstance(alphas, bytes):
        small.info["transparency"] = bytes(map(snap, alphas))
    return small


def png_of(picture, name):
    image = rasterise(picture.svg(name))
    alpha = image.getchannel("A").point(snap)
    if picture.opaque:
        if alpha.getextrema()[0] < 128:
            raise ValueError(f"{name} should be opaque, but has a hole")
        image = image.convert("RGB")
    else:
        image.putalpha(alpha)
    return encode(image if picture.true_colour else quantise(image), compress_level=9)
