"""Records the game's voice, effects and music. `catalogue.py` lists them and `check.py` measures them."""

from pathlib import Path

from .catalogue import SOUNDS, render
from .mastering import write_mp3

NAMES = sorted(SOUNDS)
PACKAGES = ["festival", "festvox-us-slt-hts", "fluidsynth", "fluid-soundfont-gm", "lame"]


def record(names, folder):
    Path(folder).mkdir(parents=True, exist_ok=True)
    for name in names:
        write_mp3(render(name), Path(folder, name))
