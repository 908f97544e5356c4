"""The noises of cooking, made from bubbles, crackles, knocks and shaped noise. Each takes its source of chance."""

import numpy as np

from .dsp import band, clock, curve, faded, frames, mix, noise, phase, struck, unit


def bubble(hertz):
    """A bubble rings at a pitch set by its size, and the pitch rises as it nears the surface."""
    decay = 1.6 / hertz**0.75
    time = clock(6 * decay)
    return faded(np.sin(phase(hertz * (1 + 0.16 * time / decay))) * np.exp(-time / decay), 0.0007, 0.002)


def _bubbles(rng, seconds, a_second, low, high):
    def one():
        hertz = low * (high / low) ** rng.random()
        return rng.uniform(0, seconds), bubble(hertz) * rng.uniform(0.3, 1) ** 2 * (low / hertz) ** 0.3

    return unit(mix(seconds, (one() for _ in range(round(seconds * a_second)))))


def _crackle(rng, seconds, a_second, low, high):
    ticks = np.zeros(frames(seconds))
    count = round(seconds * a_second)
    ticks[rng.integers(len(ticks), size=count)] = rng.uniform(-1, 1, count)
    return unit(band(ticks, low, high))


def _flutter(rng, seconds, hertz, depth):
    """A level that wanders about 1, at up to `hertz`."""
    return np.exp(depth * noise(rng, seconds, hertz / 8, hertz))


def pouring(rng):
    seconds = 3
    splash = noise(rng, seconds, 700, 5500) * _flutter(rng, seconds, 25, 0.4)
    glugs = _bubbles(rng, seconds, 12, 230, 460)
    return _bubbles(rng, seconds, 260, 480, 3200) + 0.5 * glugs + 0.3 * splash


def draining(rng):
    """A gush through the sieve that thins to a trickle, and then to drips."""
    seconds = 2.6
    gush = _bubbles(rng, seconds, 320, 600, 3800) + 0.6 * noise(rng, seconds, 900, 6000)
    trickle = _bubbles(rng, seconds, 45, 350, 1600)
    drips = mix(seconds, [(1.75, bubble(1050)), (2.02, bubble(1300)), (2.38, bubble(900))])
    flow = gush * curve(seconds, 1, 0.9, 0.4, 0.1, 0, 0) + trickle * curve(seconds, 0.3, 0.7, 0.8, 0.5, 0.1, 0)
    return faded(flow, 0.08, 0.1) + 3 * drips


def sprinkling(rng):
    """A shaker plays only the first 0.2 s of this, so that has to be one whole shake."""
    seconds = 2
    shakes = 0.15 + np.sin(np.pi * (clock(seconds) * 5 % 1) ** 0.6) ** 2
    grains = _crackle(rng, seconds, 3500, 2400, 7000) + 0.5 * noise(rng, seconds, 1400, 6000)
    return grains * shakes * _flutter(rng, seconds, 4, 0.12)


def sizzling(rng):
    seconds = 6
    hiss = noise(rng, seconds, 3000, 10000) * _flutter(rng, seconds, 14, 0.16)
    spits = _crackle(rng, seconds, 900, 1800, 7000) + 0.4 * _crackle(rng, seconds, 40, 800, 4000)
    return 0.6 * hiss + spits * _flutter(rng, seconds, 20, 0.25) + 0.45 * _bubbles(rng, seconds, 120, 700, 2800)


def stirring(rng):
    """Once round the pan, a push and a softer pull. Some screens loop it, others start it twice a second."""
    seconds = 1
    squelch = _bubbles(rng, seconds, 110, 220, 1100) + 0.6 * noise(rng, seconds, 250, 1500)
    scrape = sum(noise(rng, seconds, hertz * 0.95, hertz * 1.05) for hertz in (1350, 2150, 3400))
    wet = squelch + 0.3 * _crackle(rng, seconds, 250, 1200, 5000)
    push_and_pull = curve(seconds, 0, 1, 0.7, 0.15, 0.7, 0.5, 0)
    return wet * push_and_pull + scrape * curve(seconds, 0, 0.1, 0.3, 0.03, 0.08, 0.18, 0)


def brushing(rng):
    seconds = 0.9
    bristles = _crackle(rng, seconds, 3000, 1500, 6000) + 0.3 * _bubbles(rng, seconds, 90, 900, 2600)
    there = bristles + noise(rng, seconds, 1800, 5000)
    back = bristles + noise(rng, seconds, 900, 3000)
    return there * curve(seconds, 0, 0.8, 0.5, 0, 0, 0, 0) + back * curve(seconds, 0, 0, 0, 0, 0.7, 0.4, 0)


def rolling(rng):
    """A wooden pin, there and back over a board."""
    seconds = 1.5
    rumble = sum(noise(rng, seconds, hertz * 0.85, hertz * 1.15) * 170 / hertz for hertz in (170, 310, 560, 980))
    turning = 1 + 0.45 * np.sin(phase(curve(seconds, 6, 15, 6, 14, 5)))
    return rumble * turning * curve(seconds, 0, 1, 0.15, 0.85, 0)


def blending(rng):
    """The motor makes a whole number of turns in the loop, and labours a little as the food goes round."""
    seconds = 3
    time = clock(seconds)
    turn = 2 * np.pi * 147 * time + 0.9 * np.sin(2 * np.pi * 2 * time) + 0.5 * noise(rng, seconds, 1, 6)
    motor = unit(sum(np.sin(n * turn + rng.uniform(0, 6)) / n**0.8 for n in range(1, 20)))
    air = noise(rng, seconds, 500, 4200) * (1 + 0.5 * np.sin(turn))
    churn = _bubbles(rng, seconds, 90, 200, 900) + 0.6 * _crackle(rng, seconds, 300, 900, 4000)
    return motor + 0.3 * np.sin(12 * turn) + 0.3 * air + 0.25 * churn


def click(rng, hertz):
    """A small hard part meeting another."""
    body = struck((hertz, 1, 0.011), (hertz * 1.63, 0.6, 0.007), (hertz * 2.9, 0.4, 0.004), (hertz * 0.37, 0.4, 0.014))
    snap = noise(rng, 0.02, 2000, 8000) * np.exp(-clock(0.02) / 0.002)
    return mix(0.09, [(0, body), (0, 0.4 * snap)])


def ticking(rng):
    return mix(2, [(0.02 + beat / 4, click(rng, 1250 if beat % 2 else 1650)) for beat in range(8)])


def ringing(_rng):
    """An alarm clock's hammer, rattling between two bells."""
    partials = ((1, 1, 0.2), (1.004, 0.5, 0.2), (2.32, 0.45, 0.1), (3.9, 0.25, 0.04), (5.7, 0.12, 0.015))
    bells = [struck(*((hertz * ratio, *rest) for ratio, *rest in partials)) for hertz in (1175, 1480)]
    # Each blow also stops what was left of that bell's last one.
    blows = [(blow / 18, faded(bells[blow % 2][: frames(0.115)], 0.0004, 0.01)) for blow in range(30)]
    return mix(2.95, blows + [(30 / 18, bells[0]), (31 / 18, bells[1])])


def biting(rng):
    """The crust breaks in a few quick cracks, and two duller chews follow."""

    def crunch(seconds, high):
        crumbs = _crackle(rng, seconds, 1100, 700, high) + 0.45 * noise(rng, seconds, 160, 900)
        return faded(crumbs * np.exp(-3.5 * clock(seconds) / seconds), 0.002, 0.02)

    cracks = [(0, 0.6 * crunch(0.06, 7000)), (0.04, crunch(0.09, 8000)), (0.095, 0.9 * crunch(0.16, 6000))]
    return mix(0.66, cracks + [(0.29, 0.5 * crunch(0.16, 3400)), (0.47, 0.3 * crunch(0.16, 2400))])
