"""The band: melodies on Frank Wen's Fluid soundfont, and a tabla and a tanpura of our own, all tuned to D."""

import struct
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

from .dsp import RATE, clock, faded, frames, mix, phase, struck

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
CELESTA, SANTOOR, BASS, FLUTE, SITAR, KALIMBA = 8, 15, 32, 73, 104, 108  # General MIDI programs

SA = 62  # the key note, as a MIDI key
SA_HERTZ = 440 * 2 ** ((SA - 69) / 12)
_SARGAM = {"S": 0, "R": 2, "G": 4, "M": 5, "P": 7, "D": 9}
_BEND_RANGE = 12  # semitones
_SLIDE_SECONDS = 0.14
_CHANNELS = 8  # notes take turns on these, so that a slide does not bend the notes still ringing


class Note(NamedTuple):
    start: float
    seconds: float
    key: int
    velocity: int = 90
    slide: int = 0  # it begins this many semitones away and glides home


def key_of(name):
    """S R G M P D are the notes from Sa upwards; small letters lie an octave lower, and a ' adds an octave."""
    return SA + _SARGAM[name[0].upper()] - 12 * name[0].islower() + 12 * name.count("'")


def _messages(note, channel):
    def bend(semitones):
        high, low = divmod(8192 + round(8191 * semitones / _BEND_RANGE), 128)
        return [0xE0 | channel, low, high]

    for done in np.linspace(0, 1, 15 if note.slide else 1):
        yield note.start + done * _SLIDE_SECONDS, bend(note.slide * np.cos(done * np.pi / 2) ** 2)
    yield note.start, [0x90 | channel, note.key, note.velocity]
    yield note.start + note.seconds, [0x80 | channel, note.key, 0]


def _midi_file(program, notes, seconds):
    """One track at 1000 ticks a second."""
    reverb, bend_range = [(91, 70)], [(101, 0), (100, 0), (6, _BEND_RANGE)]
    events = []
    for channel in range(_CHANNELS):
        events += [(0, [0xC0 | channel, program])]
        events += [(0, [0xB0 | channel, *control]) for control in reverb + bend_range]
        events += [event for note in notes[channel::_CHANNELS] for event in _messages(note, channel)]
    events += [(seconds, [0xFF, 0x2F, 0])]
    track, now = b"", 0
    for time, message in sorted(events, key=lambda event: event[0]):
        wait = round(time * 1000) - now
        now += wait
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F, *message])
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def play(program, notes, seconds):
    """The notes on one instrument, in a small room."""
    with tempfile.TemporaryDirectory() as scratch:
        score, recording = Path(scratch, "score.mid"), Path(scratch, "take.raw")
        score.write_bytes(_midi_file(program, notes, seconds))
        output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-F", str(recording)]
        room = ["--chorus=0", "-o", "synth.reverb.room-size=0.55", "-o", "synth.dynamic-sample-loading=1"]
        subprocess.run(["fluidsynth", "-niq", *output, *room, SOUNDFONT, str(score)], check=True, capture_output=True)
        return np.fromfile(recording, np.float32).reshape(-1, 2)[: frames(seconds)].mean(axis=1, dtype=float)


def _dayan(decay, *strengths):
    """The small drum. Its loaded skin rings in whole harmonics, and where it is hit decides which."""
    harmonics = [(SA_HERTZ * n, strength, decay / n**0.5) for n, strength in enumerate(strengths, 1)]
    return struck(*harmonics, (2350, 0.25, 0.004), (3700, 0.15, 0.003))


def _bayan():
    """The big drum, whose pitch the wrist pushes up after the stroke."""
    time = clock(0.8)
    turn = phase(SA_HERTZ / 4 * (1.5 - 0.4 * np.exp(-time / 0.12)))
    return faded((np.sin(turn) + 0.35 * np.sin(2 * turn)) * np.exp(-time / 0.16), 0.002, 0.1)


def tabla():
    """The strokes, by their spoken names."""
    na, tin, ge = _dayan(0.13, 0.15, 0.7, 0.6, 0.3, 0.15), _dayan(0.18, 0.7, 0.3, 0.1), _bayan()
    ti = struck((410, 0.5, 0.016), (930, 0.35, 0.01), (1900, 0.25, 0.005))
    ka = struck((170, 0.5, 0.014), (520, 0.3, 0.008), (1300, 0.2, 0.004))
    dha, dhin = mix(1.1, [(0, na), (0, ge)]), mix(1.1, [(0, tin), (0, ge)])
    return {"na": na, "tin": tin, "ge": ge, "ti": ti, "ka": ka, "dha": dha, "dhin": dhin}


def tanpura(hertz):
    """One string of the drone. Its curved bridge sends a bright spot slowly down through the overtones."""
    time = clock(6)
    bright = 700 + 2300 * np.exp(-time / 1.3)
    string = sum(
        np.sin(2 * np.pi * hertz * n * time + n * n) / n * (1 + 3 * np.exp(-(np.log(hertz * n / bright) / 0.25) ** 2))
        for n in range(1, int(4000 / hertz))
    )
    return faded(string * np.exp(-time / 2.2), 0.04, 1.5)
