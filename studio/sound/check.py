"""Measures the baked sounds, and has a speech recogniser listen to the lines.

From studio/: /usr/bin/python3 -m sound.check [NAME...]
Besides the studio's own tools it needs Debian's pocketsphinx, pocketsphinx-en-us, sox and libsox-fmt-mp3.
"""

import difflib
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np

from .catalogue import SOUNDS, render
from .dsp import RATE, decibels, frames
from .lines import LINES, PRAISE
from .mastering import loudness, read_wav

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"

# Seconds until the game moves on: the start screen's waits, the loading screen's beats, the next instruction.
TIME_ALLOWED = {
    "welcome_splash.mp3": 1.96,
    "title.mp3": 1.33,
    "main panel tap.mp3": 0.4,
    "item go woosh.mp3": 0.5,
    "cake_tap.mp3": 1.42,
    "applying_mask.mp3": 1,
    "clock_time_out.mp3": 3,
} | dict.fromkeys(PRAISE, 1)


def _decode(name):
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        subprocess.run(["lame", "--quiet", "--decode", str(FOLDER / name), file.name], check=True)
        return read_wav(file.name)


def _seam(sound):
    """The jolt where a loop joins, over the largest jolt in the 20 ms to either side. Well over 1 is a click."""
    reach = frames(0.02)
    jolts = np.abs(np.diff(np.concatenate([sound[-reach:], sound[:reach]]), 2, axis=0))
    at_join = [reach - 2, reach - 1]
    return jolts[at_join].max() / max(np.delete(jolts, at_join, axis=0).max(), 1e-3)


def _faults(name, sound, rate):
    wanted = SOUNDS[name]
    tests = {
        "wrong sample rate": rate != RATE,
        "uneven level": abs(loudness(sound) - wanted.level.loudness) > 1.5,
        "peaks too high": decibels(np.abs(sound).max()) > wanted.level.ceiling + 2,
        "too long": len(sound) / RATE > TIME_ALLOWED.get(name, np.inf),
        "clicks as it loops": wanted.loops and _seam(sound) > 1.5,
        "has a gap as it loops": wanted.loops and len(sound) != len(render(name)),
        "cut off": not wanted.loops and np.abs(sound[-20:]).max() > 0.003,
    }
    return [fault for fault, found in tests.items() if found]


def _busiest_peak():
    """The worst moment of the game: any praise over the sparkle, with the loudest of the frying and the music."""
    sparkle, frying, music = (_decode(name)[0] for name in ("particle.mp3", "fry_donut.mp3", "bg.mp3"))
    reward = 0
    for name in PRAISE:
        together = np.pad(_decode(name)[0], (0, len(sparkle)))
        together[: len(sparkle)] += sparkle
        reward = max(reward, np.abs(together).max())
    return reward + np.abs(frying).max() + np.abs(music).max()


def _words(text):
    return re.findall(r"[a-z']+", text.lower().replace("chilli", "chili"))  # the recogniser is American


def _heard(name):
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        convert = ["sox", "-R", str(FOLDER / name), "-r", "16000", "-b", "16", file.name, "pad", "0.4", "0.4"]
        subprocess.run(convert, check=True)
        listen = ["pocketsphinx_continuous", "-infile", file.name, "-logfn", "/dev/null"]
        return _words(subprocess.run(listen, check=True, capture_output=True, text=True).stdout)


def _listen(names):
    """Only advice: the recogniser knows no Indian words and expects no recipes."""
    missed = total = 0
    with ThreadPoolExecutor(3) as pool:
        for name, heard in zip(names, pool.map(_heard, names)):
            said = _words(LINES[name])
            caught = sum(block.size for block in difflib.SequenceMatcher(None, said, heard).get_matching_blocks())
            missed, total = missed + len(said) - caught, total + len(said)
            if caught < len(said):
                print(f'"{LINES[name]}" was heard as "{" ".join(heard)}"')
    print(f"The recogniser missed {missed} of {total} words.")


def main(names):
    failed = False
    for name in names:
        sound, rate = _decode(name)
        faults = _faults(name, sound, rate)
        failed |= bool(faults)
        figures = f"{len(sound) / rate:6.2f} s {loudness(sound):6.1f} LUFS {decibels(np.abs(sound).max()):6.1f} dB"
        print(f"{name:40}{figures}  {', '.join(faults).upper()}")
    peak = _busiest_peak()
    print(f"The busiest moment can reach {decibels(peak):.1f} dB{'' if peak < 1 else ', which CLIPS'}.")
    _listen([name for name in names if name in LINES])
    return int(failed or peak >= 1)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:] or list(SOUNDS)))
