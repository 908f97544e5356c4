#!/usr/bin/env python3
"""Packs the game's assets into the files that the browser fetches:  pack.py PLAN ASSETS OUT

PLAN (src/platform/web/packs.json) names what the start screen needs, which comes before the first frame, and
what the street needs, which follows at once. Entries are bare names or patterns, anywhere in the assets, or
FOLDER/PATTERN. Everything else goes into one pack a folder, and a dish lists the folders that it needs.

OUT gets one file a pack, the bytes of its files end to end, and index.json, which says where each file lies."""
import fnmatch
import hashlib
import json
import pathlib
import sys


def main(plan_file, assets_folder, out_folder):
    plan = json.loads(pathlib.Path(plan_file).read_text())
    assets = pathlib.Path(assets_folder)
    out = pathlib.Path(out_folder)
    out.mkdir(parents=True, exist_ok=True)
    files = sorted(p.relative_to(assets).as_posix() for p in assets.rglob("*") if p.is_file())

    owner = {}
    for pack in ("start", "street"):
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

    index = {"packs": {}, "dishes": {str(d["dish"]): d["folders"] for d in plan["dishes"]}}
    for pack in sorted(set(owner.values())):
        content = bytearray()
        listed = []
        for f in files:
            if owner[f] != pack:
                continue
            data = (assets / f).read_bytes()
            listed.append([f, len(content), len(data)])
            content += data
        # The name changes with the content, so that a browser never keeps an old pack.
        name = f"{pack}-{hashlib.sha256(content).hexdigest()[:12]}.pack"
        for old in out.glob(f"{pack}-*.pack"):
            if old.name != name:
                old.unlink()
        if not (out / name).exists():
            (out / name).write_bytes(content)
        index["packs"][pack] = {"file": name, "size": len(content), "files": listed}
    (out / "index.json").write_text(json.dumps(index, separators=(",", ":")))


if __name__ == "__main__":
    main(*sys.argv[1:])
