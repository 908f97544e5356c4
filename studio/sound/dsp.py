"""The few operations on samples that every sound is built from.

A sound is a float array at RATE: one value a frame, or two for stereo. Filters and `mix` treat it as a ring, so
whatever runs off its end comes back at its start. That is what lets a loop join without a click.
"""

import numpy as np

RATE = 44100


def frames(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each frame."""
    return np.arange(frames(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(ratio):
    return 20 * np.log10(np.maximum(ratio, 1e-9))


def unit(sound):
    """Scaled to a power of one, so that layers can be mixed by plain weights."""
    return sound / np.sqrt(np.mean(sound**2))


def filtered(sound, response):
    """`response` gives the gain for an array of frequencies."""
    hertz = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound.T) * response(hertz), len(sound)).T


def band(sound, low, high):
    return filtered(sound, lambda hertz: ((1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 6)) ** -0.5)


def noise(rng, seconds, low, high):
    return unit(band(rng.standard_normal(frames(seconds)), low, high))


def curve(seconds, *levels):
    """A smooth line through evenly spaced levels."""
    steps = np.linspace(0, len(levels) - 1, frames(seconds))
    eased = np.floor(steps) + np.sin(steps % 1 * np.pi / 2) ** 2
    return np.interp(eased, range(len(levels)), levels)


def phase(hertz):
    """The phase of a tone whose pitch is given frame by frame."""
    return 2 * np.pi * np.cumsum(hertz) / RATE


def faded(sound, attack, release):
    index = np.arange(len(sound))
    ramp = np.minimum(index / frames(attack), index[::-1] / frames(release))
    return (sound.T * np.sin(np.minimum(ramp, 1) * np.pi / 2) ** 2).T


def struck(*modes):
    """A thing that is hit and rings. Each mode is (hertz, strength, seconds to fall by 9 dB)."""
    time = clock(6 * max(decay for _, _, decay in modes))
    ring = sum(strength * np.sin(2 * np.pi * hertz * time) * np.exp(-time / decay) for hertz, strength, decay in modes)
    return faded(ring, 0.0004, 0.004)


def mix(seconds, events):
    """Lays (start, sound) pairs on one ring of the given length."""
    events = list(events)
    ring = np.zeros((frames(seconds),) + events[0][1].shape[1:])
    for start, sound in events:
        np.add.at(ring, (frames(start) + np.arange(len(sound))) % len(ring), sound)
    return ring


def resampled(sound, rate):
    """From `rate` to RATE."""
    length = round(len(sound) * RATE / rate)
    return np.fft.irfft(np.fft.rfft(sound), length) * length / len(sound)


def trimmed(sound):
    """Without the silence at either end."""
    heard = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * gain(-42))
    return sound[max(heard[0] - frames(0.02), 0) : heard[-1] + frames(0.04)]
