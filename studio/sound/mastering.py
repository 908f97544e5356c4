"""Loudness, peaks and MP3 files. The game plays every file at full volume, so the whole mix is decided here."""

import subprocess
import tempfile
import wave
from typing import NamedTuple

import numpy as np
from numpy.lib.stride_tricks import sliding_window_view

from .dsp import RATE, decibels, faded, filtered, frames, gain


class Level(NamedTuple):
    loudness: float  # LUFS, of the loudest 0.4 s
    ceiling: float  # dB under full scale; low enough that sounds which play together do not clip


VOICE = Level(-17, -7)
ACCENT = Level(-21, -6)  # has the stage to itself
EFFECT = Level(-24, -12)
TAP = Level(-25, -9)  # so brief that it needs a higher peak to be heard as well
BACKDROP = Level(-29, -15)  # goes on while the voice speaks
MUSIC = Level(-28, -17)


def _hearing(hertz):
    """The K weighting of broadcast loudness meters: less bass, 4 dB more treble."""
    shelf = np.sqrt((1 + 2.51 * (hertz / 1682) ** 4) / (1 + (hertz / 1682) ** 4))
    return shelf * hertz**2 / (hertz**2 + 38**2)


def loudness(sound):
    """Of the loudest 0.4 s, which is fair to a click and to a tune alike."""
    window = frames(0.4)
    channels = sound.reshape(len(sound), -1)
    power = np.mean(filtered(np.pad(channels, ((window, window), (0, 0))), _hearing) ** 2, axis=1)
    energy = np.cumsum(power)
    return decibels(np.sqrt(np.max(energy[window:] - energy[:-window]) / window)) - 0.69


def at_loudness(sound, target):
    return sound * gain(target - loudness(sound))


def _limited(sound, ceiling):
    """Turns the sound down smoothly for a few milliseconds around each peak that is over the ceiling."""
    reach = frames(0.004)
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    allowed = gain(ceiling) / np.maximum(peaks, gain(ceiling))
    held = sliding_window_view(np.pad(allowed, 2 * reach, mode="wrap"), 2 * reach + 1).min(axis=1)
    window = np.hanning(2 * reach + 1)
    return (sound.T * np.convolve(held, window / window.sum(), mode="valid")).T


def mastered(sound, level, loops):
    if not loops:
        sound = faded(sound, 0.001, 0.03)
    for _ in range(3):  # limiting takes away a little loudness, which the next round gives back
        sound = _limited(at_loudness(sound, level.loudness), level.ceiling)
    return sound


def read_wav(path):
    """The samples of a 16-bit file, and their rate."""
    with wave.open(str(path)) as file:
        samples = np.frombuffer(file.readframes(file.getnframes()), "<i2") / 32768
        return samples.reshape(-1, file.getnchannels()).squeeze(), file.getframerate()


def _write_wav(sound, path):
    with wave.open(path, "wb") as file:
        file.setparams((sound.ndim, 2, RATE, len(sound), "NONE", ""))
        file.writeframes(np.round(sound * 32767).astype("<i2").tobytes())


def write_mp3(sound, path):
    """Lame must write the file itself: only then does it note the exact length, which gapless loops need."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as master:
        _write_wav(sound, master.name)
        # At these bit rates lame turns its input down by 5%; the scale undoes that.
        quality = ["-b", str(64 + 32 * sound.ndim), "--scale", "1.05", "--resample", str(RATE / 1000), "--noreplaygain"]
        subprocess.run(["lame", "--quiet", *quality, master.name, str(path)], check=True)
