"""The game's tune: 32 bars on the five notes of raag Bhupali, over the eight-beat keherwa rhythm.

A bar has eight steps. Notes are in sargam (see `key_of`); "-" holds a note, "." rests, and "~" slides into a note
from the one before.
"""

import numpy as np

from .dsp import mix
from .instruments import BASS, FLUTE, SA_HERTZ, SANTOOR, SITAR, Note, key_of, play, tabla, tanpura
from .mastering import at_loudness

STEP = 0.3125  # 96 beats a minute
BAR = 8 * STEP
SECONDS = 32 * BAR
_RING_OUT = 4  # seconds that the last notes sound on, over the start of the next round

THEME = """
    S - R ~G - - P G | R - G R S - d - | S - R ~G - - P D | P - - - - - . . |
    D - P ~G - - P G | R - G R S - d p | d - S ~R - - G R | S - - - - - . . |"""
THEME_ADORNED = """
    S S R ~G - G P G | R - G R S R d - | S S R ~G - G P D | P - - G P D S' - |
    D D P ~G - G P G | R - G R S R d p | d - S ~R - R G R | S - - d S R ~G - |"""
UNDER_THEME = """
    . . . . . . . . | . . . . . . . . | G - - - - - - - | ~R - - - - - . . |
    . . . . . . . . | . . . . . . . . | G - - ~P - - - - | G - - - - - . . |"""
CLIMB = """
    G - P ~D - - S' D | S' - - - - - D S' | R' - S' D - - P G | ~D - P - - - . . |
    G - P ~D - - S' R' | ~G' - R' - S' - D P | G - P ~D - - P G | R - - - - - . . |"""
UNDER_CLIMB = """
    . . . . . . . . | . . G P G R S - | . . . . . . . . | . . . . R G P - |
    . . . . . . . . | . . . . . . . . | . . . . . . . . | . . . G R S d p |"""
# The sitar asks and the flute answers; then one phrase three times, which lands on the first note of the tune.
QUESTIONS = """
    S R G P G R G - | - - . . . . . . | R G P D P G P - | - - . . . . . . |
    G P D S' D P D - | - - . . . . . . | . P G R S - - P | G R S - - P G R |"""
ANSWERS = """
    . . . . . . . . | P - G R ~G - - . | . . . . . . . . | D - P G ~P - - . |
    . . . . . . . . | S' - D P ~D - - . | . . . . . . . P | G R S - . P G R |"""
SILENCE = " ." * 64

# The root of each bar, and the notes that the santoor ripples over each root.
ROOTS = "S d S p m d p S " * 2 + "S d m p S d m p " + "S S p p d m S p"
RIPPLES = {"S": "S P S' G'", "d": "d G D S'", "p": "p R P R'", "m": "d S D R'"}

KEHERWA = "dha ge na ti na ka dhin na "
TURN = "dha ge na ti na ti-ka tin-na ti-ka "
CLOSE = "dha na ti na dha . . na ti na dha . . na ti na "
DRUMS = (KEHERWA * 3 + TURN) * 7 + KEHERWA * 2 + CLOSE
_ACCENTS = (1, 0.7, 0.8, 0.85, 0.9, 0.7, 0.85, 0.75)


def _notes(score, octave=0):
    notes = []
    for step, sign in enumerate(score.replace("|", " ").split()):
        if sign == "-":
            notes[-1] = notes[-1]._replace(seconds=notes[-1].seconds + STEP)
        elif sign != ".":
            key = key_of(sign.lstrip("~")) + 12 * octave
            slide = notes[-1].key - key if sign.startswith("~") else 0
            notes.append(Note(step * STEP, 0.97 * STEP, key, round(58 + 32 * _ACCENTS[step % 8]), slide))
    return notes


def _played(program, score, octave=0):
    return mix(SECONDS, [(0, play(program, _notes(score, octave), SECONDS + _RING_OUT))])


def _drums():
    strokes = tabla()
    for step, word in enumerate(DRUMS.split()):
        for half, name in enumerate(word.split("-")):
            if name != ".":
                yield (step + half / 2) * STEP, strokes[name] * _ACCENTS[step % 8]


def _drone():
    strings = [tanpura(SA_HERTZ * ratio) for ratio in (3 / 8, 1 / 2, 1 / 2, 1 / 4)]
    for bar in range(0, 32, 2):
        for turn, string in enumerate(strings):
            yield bar * BAR + turn * 3 * STEP, string


def tune():
    roots = ROOTS.split()
    ripples = " ".join("{0} - {1} {2} - {1} {3} -".format(*RIPPLES[root].split()) for root in roots)
    bass = " ".join("{0} - - {0} - - {0} .".format(root.lower()) for root in roots)
    band = [  # the part, its loudness beside the flute, and its seat from left (-1) to right (1)
        (_played(FLUTE, THEME + UNDER_THEME + CLIMB + ANSWERS, octave=1), 0, -0.15),
        (_played(SITAR, SILENCE + THEME_ADORNED + UNDER_CLIMB + QUESTIONS), 0.5, 0.3),
        (_played(SANTOOR, ripples), -7, -0.5),
        (_played(BASS, bass, octave=-1), -8, 0),
        (mix(SECONDS, _drums()), -5, 0.15),
        (mix(SECONDS, _drone()), -12, 0.45),
    ]
    return sum(np.outer(at_loudness(part, level), np.sqrt([1 - seat, 1 + seat])) for part, level, seat in band)
