"""Bakes everything, or only the files, globs and families named."""
import argparse
import multiprocessing
import os

from . import tools

tools.install(tools.SOUND_LIBRARIES)
tools.install_for_pictures()  # before the imports that need them

from kit import Picture

from . import catalogue, raster, sheet

CATALOGUE = catalogue.load()


def bake(name):
    """Bakes one recipe, and says whether its file changed."""
    entry = CATALOGUE[name]
    recipe = entry.recipe
    data = raster.png_of(recipe, name) if isinstance(recipe, Picture) else recipe.text(name).encode()
    if entry.path.exists() and entry.path.read_bytes() == data:
        return False
    entry.path.parent.mkdir(parents=True, exist_ok=True)
    entry.path.write_bytes(data)
    return True


def record(names, jobs):
    import sound
    tools.install(sound.PACKAGES)
    folder = catalogue.ASSETS / catalogue.SOUNDS
    with multiprocessing.get_context("fork").Pool(jobs) as pool:
        pool.starmap(sound.record, [([name], folder) for name in names], chunksize=1)
    print(f"Recorded {len(names)} sounds")


def bake_all(entries, jobs):
    if names := [entry.name for entry in entries if entry.family != catalogue.SOUNDS]:
        os.environ["RAYON_NUM_THREADS"] = "1"  # or each rsvg-convert takes every core
        with multiprocessing.get_context("fork").Pool(jobs) as pool:
            changed = sum(pool.imap_unordered(bake, names))
        print(f"Baked {len(names)} files, of which {changed} changed")
    if names := [entry.name for entry in entries if entry.family == catalogue.SOUNDS]:
        record(names, jobs)


def main():
    parser = argparse.ArgumentParser(prog="studio/bake.sh", description=__doc__)
    parser.add_argument("names", nargs="*", help="file names, quoted globs or families")
    parser.add_argument("--sheet", nargs="*", metavar="NAME",
                        help="lay these baked pictures out on a contact sheet (alone: those just baked)")
    parser.add_argument("--out", default="sheet.png", metavar="FILE", help="where the contact sheet goes")
    parser.add_argument("-j", type=int, default=os.cpu_count(), metavar="N", help="how many to bake at once")
    arguments = parser.parse_args()

    if arguments.names or not arguments.sheet:
        bake_all(catalogue.select(CATALOGUE, arguments.names or ["*"]), arguments.j)
    if arguments.sheet is not None:
        chosen = catalogue.select(CATALOGUE, arguments.sheet or arguments.names or ["*"])
        pictures = [entry for entry in chosen if isinstance(entry.recipe, Picture)]
        if not pictures:
            raise SystemExit("There are no pictures to lay out")
        bake_all([entry for entry in pictures if not entry.path.exists()], arguments.j)
        sheet.contact_sheet(pictures).save(arguments.out, compress_level=1)


main()
