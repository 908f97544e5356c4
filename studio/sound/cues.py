"""The sounds of buttons, hops and rewards. Those with a pitch keep to the notes of the tune."""

import numpy as np

from .dsp import clock, curve, faded, frames, mix, noise, phase, struck
from .instruments import CELESTA, KALIMBA, SA_HERTZ, Note, key_of, play, tabla
from .kitchen import bubble, click


def _run(program, names, step, seconds):
    """A few notes one after another, left to ring."""
    notes = [Note(index * step, 0.5, key_of(name)) for index, name in enumerate(names.split())]
    return faded(play(program, notes, seconds), 0.001, seconds / 2)


def _peaking_at(height, sound):
    return sound * height / np.abs(sound).max()


def _air(rng, seconds, *pitches):
    """Rushing air whose pitch passes through the given ones."""
    pitch = curve(seconds, *pitches)
    return sum(
        noise(rng, seconds, hertz * 0.88, hertz * 1.14) * np.exp(-((np.log(hertz / pitch) / 0.3) ** 2))
        for hertz in np.geomspace(200, 6000, 20)
    )


def button(_rng):
    wood = struck((3 * SA_HERTZ, 1, 0.022), (8.2 * SA_HERTZ, 0.3, 0.007))
    return mix(0.18, [(0, wood), (0, 0.8 * bubble(2 * SA_HERTZ))])


def hop(_rng):
    """Food bouncing on a drum: nine of these keep time on the loading screen."""
    return mix(0.38, [(0, faded(tabla()["na"][: frames(0.38)], 0.0004, 0.2)), (0, 1.5 * bubble(330))])


def landing(_rng):
    """A soft plop and a little flourish."""
    flourish = _peaking_at(0.8, _run(KALIMBA, "S' G' P' S''", 0.09, 1.25))
    return mix(1.35, [(0, 0.5 * tabla()["dhin"]), (0, bubble(260)), (0.08, flourish)])


def whoosh(rng):
    return _air(rng, 0.42, 450, 2300, 800) * curve(0.42, 0, 0.5, 1, 0.3, 0)


def swoop(rng):
    """Something swells into view."""
    seconds = 0.55
    whistle = np.sin(phase(curve(seconds, 1.5 * SA_HERTZ, 3 * SA_HERTZ)))
    return (_air(rng, seconds, 350, 2600) + 1.6 * whistle) * curve(seconds, 0, 0.8, 1, 0.5, 0)


def boing(_rng):
    time = clock(0.6)
    wobble = 1 + 0.22 * np.sin(2 * np.pi * 15 * time) * np.exp(-time / 0.25)
    turn = phase(SA_HERTZ * (1.5 - 0.9 * np.exp(-time / 0.1)) * wobble)
    return faded(np.sin(turn + 1.3 * np.sin(turn) * np.exp(-time / 0.2)) * np.exp(-time / 0.2), 0.004, 0.2)


def sparkle(_rng):
    """Praise is spoken over it, so it is short and lies above the voice."""
    return _run(CELESTA, "P' D' S'' G'' P'' S'''", 0.055, 1.2)


def popup(_rng):
    return mix(0.8, [(0, bubble(420)), (0.04, _peaking_at(1, _run(KALIMBA, "P S' G'", 0.08, 0.75)))])


def shutter(rng):
    """The mirror lifts, the blind runs, and both fall back."""
    blind = noise(rng, 0.09, 1800, 7000) * curve(0.09, 0, 0.14, 0.05, 0)
    lift = [(0.003, click(rng, 2300)), (0.018, 0.6 * click(rng, 900)), (0.015, blind)]
    return mix(0.3, lift + [(0.125, 0.7 * click(rng, 2900)), (0.145, click(rng, 1300)), (0.13, 0.7 * blind)])
