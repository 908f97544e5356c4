#!/usr/bin/env python3
"""Packs the game's assets into the files that the browser fetches:  pack.py PLAN ASSETS OUT [CACHE]

PLAN (src/platform/web/packs.json) names what the start screen shows at once, which comes before the first
frame; what the street needs, which follows straight after; and what comes soon after that, in the background:
the pop-ups, the loading screen and the music. Entries are bare names or patterns, anywhere in the assets, or
FOLDER/PATTERN. Everything else goes into one pack a folder, and a dish lists the folders that it needs.

Pictures are squeezed harder than the assets keep them, with not a pixel changed (which is checked), and kept
in CACHE by their content, so that packing again is quick and gives the same bytes.

OUT gets one file a pack, the bytes of its files end to end, and index.json, which says where each file lies
(with a compressed copy, for hosts that serve one)."""
import concurrent.futures
import fnmatch
import gzip
import hashlib
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

from PIL import Image

EARLY_PACKS = ("start", "street", "soon")
# Each way of writing a picture anew, and the pictures it is worth the time for. Both keep every pixel.
SQUEEZERS = {
    "optipng-o2": (lambda source, target: ["optipng", "-quiet", "-o2", "-out", target, source], None),
    "zopflipng-i1": (lambda source, target: ["zopflipng", "-y", "--iterations=1", "--filters=p", source, target],
                     EARLY_PACKS),
}


def same_pixels(a, b):
    with Image.open(a) as first, Image.open(b) as second:
        return first.size == second.size and first.convert("RGBA").tobytes() == second.convert("RGBA").tobytes()


def squeezed(source, pack, cache):
    """The smallest of the picture and its squeezed copies, as bytes."""
    data = source.read_bytes()
    best = data
    key = hashlib.sha256(data).hexdigest()
    for name, (command, packs) in SQUEEZERS.items():
        if packs is not None and pack not in packs:
            continue
        kept = cache / f"{key}-{name}.png"
        if not kept.exists():
            with tempfile.TemporaryDirectory(dir=cache) as work:
                target = pathlib.Path(work) / "out.png"
                subprocess.run(command(str(source), str(target)), check=True, stdout=subprocess.DEVNULL)
                if not same_pixels(source, target):
                    sys.exit(f"pack.py: {name} changed the pixels of {source}")
                os.replace(target, kept)
        candidate = kept.read_bytes()
        if len(candidate) < len(best):
            best = candidate
    return best


def main(plan_file, assets_folder, out_folder, cache_folder=None):
    plan = json.loads(pathlib.Path(plan_file).read_text())
    assets = pathlib.Path(assets_folder)
    out = pathlib.Path(out_folder)
    out.mkdir(parents=True, exist_ok=True)
    cache = pathlib.Path(cache_folder or out / "squeezed")
    cache.mkdir(parents=True, exist_ok=True)
    files = sorted(p.relative_to(assets).as_posix() for p in assets.rglob("*") if p.is_file())

    owner = {}
    for pack in EARLY_PACKS:
        for pattern in plan[pack]:
            found = [f for f in files if fnmatch.fnmatchcase(f if "/" in pattern else f.rsplit("/", 1)[-1], pattern)]
            if not found:
                sys.exit(f"pack.py: no asset matches {pattern!r} of the {pack} pack")
            for f in found:
                owner.setdefault(f, pack)
    for f in files:
        owner.setdefault(f, f.split("/", 1)[0] if "/" in f else "start")

    folders = {f.split("/", 1)[0] for f in files if "/" in f}
    for dish in plan["dishes"]:
        for folder in dish["folders"]:
            if folder not in folders:
                sys.exit(f"pack.py: {dish['name']} needs a folder {folder!r} that the assets lack")

    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as workers:
        contents = dict(zip(files, workers.map(
            lambda f: squeezed(assets / f, owner[f], cache) if f.endswith(".png") else (assets / f).read_bytes(),
            files)))

    index = {"packs": {}, "dishes": {str(d["dish"]): d["folders"] for d in plan["dishes"]}}
    for pack in sorted(set(owner.values())):
        content = bytearray()
        listed = []
        for f in files:
            if owner[f] != pack:
                continue
            listed.append([f, len(content), len(contents[f])])
            content += contents[f]
        # The name changes with the content, so that a browser never keeps an old pack.
        name = f"{pack}-{hashlib.sha256(content).hexdigest()[:12]}.pack"
        for old in out.glob(f"{pack}-*.pack"):
            if old.name != name:
                old.unlink()
        if not (out / name).exists():
            (out / name).write_bytes(content)
        index["packs"][pack] = {"file": name, "size": len(content), "files": listed}
    listing = json.dumps(index, separators=(",", ":")).encode()
    (out / "index.json").write_bytes(listing)
    (out / "index.json.gz").write_bytes(gzip.compress(listing, 9, mtime=0))


if __name__ == "__main__":
    if not all(shutil.which(tool) for tool in ("optipng", "zopflipng")):
        sys.exit("pack.py: optipng and zopflipng are needed (web.sh installs them)")
    main(*sys.argv[1:])
