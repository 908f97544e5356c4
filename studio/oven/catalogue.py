"""Finds every recipe, so that nobody has to keep a list of them."""
import fnmatch
import importlib
import pkgutil
from pathlib import Path
from typing import NamedTuple

STUDIO = Path(__file__).resolve().parent.parent
ASSETS = STUDIO.parent / "assets"
SOUNDS = "sounds"


class Entry(NamedTuple):
    family: str
    name: str
    recipe: object = None  # sounds have none: they are recorded together

    @property
    def path(self):
        return ASSETS / self.family / self.name

    def answers_to(self, pattern):
        return pattern in (self.family, self.path.stem) or fnmatch.fnmatchcase(self.name, pattern)


def modules_in(name):
    """The module called `name` and, if it is a package, all that are under it."""
    module = importlib.import_module(name)
    yield module
    for child in pkgutil.iter_modules(getattr(module, "__path__", [])):
        yield from modules_in(f"{name}.{child.name}")


def entries():
    families = {child.name: f"pictures.{child.name}" for child in pkgutil.iter_modules([str(STUDIO / "pictures")])}
    if (STUDIO / "effects").is_dir():
        families["effects"] = "effects"
    for family, package in families.items():
        for module in modules_in(package):
            yield from (Entry(family, name, recipe) for name, recipe in getattr(module, "RECIPES", {}).items())
    if (STUDIO / "sound").is_dir():
        yield from (Entry(SOUNDS, name) for name in importlib.import_module("sound").NAMES)


def load():
    """All entries by file name. The game finds an asset by its bare name, so a name may be used only once."""
    catalogue = {}
    for entry in entries():
        if entry.name in catalogue:
            raise SystemExit(f"{entry.name} has two recipes: in {catalogue[entry.name].family} and in {entry.family}")
        catalogue[entry.name] = entry
    return catalogue


def select(catalogue, patterns):
    for pattern in patterns:
        if not any(entry.answers_to(pattern) for entry in catalogue.values()):
            raise SystemExit(f"No recipe or family is called {pattern}")
    return [entry for entry in catalogue.values() if any(map(entry.answers_to, patterns))]
