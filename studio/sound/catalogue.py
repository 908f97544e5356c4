"""Every sound of the game: what makes it, how loud it is, and whether the game loops it."""

import zlib
from typing import Callable, NamedTuple

import numpy as np

from . import cues, kitchen, music, voice
from .lines import GREETINGS, INGREDIENTS, PRAISE, TASKS
from .mastering import ACCENT, BACKDROP, EFFECT, MUSIC, TAP, VOICE, Level, mastered


class Sound(NamedTuple):
    make: Callable[[np.random.Generator], np.ndarray]
    level: Level
    loops: bool = False


def _spoken(lines, pace, wait=0):
    return {name: Sound(lambda _rng, text=text: voice.speak(text, pace, wait), VOICE) for name, text in lines.items()}


SOUNDS = {
    "bg.mp3": Sound(lambda _rng: music.tune(), MUSIC, loops=True),
    "add_powder.mp3": Sound(kitchen.sprinkling, EFFECT, loops=True),
    "applying_mask.mp3": Sound(kitchen.brushing, EFFECT),
    "clock_run.mp3": Sound(kitchen.ticking, TAP, loops=True),
    "clock_time_out.mp3": Sound(kitchen.ringing, ACCENT),
    "cut potatos.mp3": Sound(kitchen.rolling, BACKDROP),
    "eat_sound_effect.mp3": Sound(kitchen.biting, ACCENT),
    "fry_donut.mp3": Sound(kitchen.sizzling, BACKDROP, loops=True),
    "mixer.mp3": Sound(kitchen.blending, EFFECT, loops=True),
    "pour_milk.mp3": Sound(kitchen.pouring, EFFECT, loops=True),
    "stir_1.mp3": Sound(kitchen.stirring, EFFECT, loops=True),
    "wash vegetables.mp3": Sound(kitchen.draining, EFFECT),
    "cake_tap.mp3": Sound(cues.landing, ACCENT),
    "camera.mp3": Sound(cues.shutter, ACCENT),
    "Char_jump.mp3": Sound(cues.boing, ACCENT),
    "item go woosh.mp3": Sound(cues.whoosh, EFFECT),
    "main panel tap.mp3": Sound(cues.hop, TAP),
    "particle.mp3": Sound(cues.sparkle, EFFECT),
    "playSound.mp3": Sound(cues.button, TAP),
    "popup_open.mp3": Sound(cues.popup, EFFECT),
    "whoo_came.mp3": Sound(cues.swoop, EFFECT),
    **_spoken(GREETINGS, pace=0.86),
    **_spoken(PRAISE, pace=1.02),
    # Slowly, so that a small child can follow. An instruction can start only half a second after the praise for the
    # step before, so it waits for that to end.
    **_spoken(INGREDIENTS | TASKS, pace=0.82, wait=0.5),
}


def render(name):
    """The finished samples. Chance is seeded by the name, so a sound is the same whatever else is baked."""
    sound = SOUNDS[name]
    return mastered(sound.make(np.random.default_rng(zlib.crc32(name.encode()))), sound.level, sound.loops)
