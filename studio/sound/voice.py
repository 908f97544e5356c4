"""Speaks the lines, with Festival's "slt" voice (Carnegie Mellon University, Nagoya Institute of Technology)."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

from .dsp import filtered, resampled, trimmed
from .mastering import read_wav

PACE = 0.9  # a little slower than talk between grown-ups

# Words that Festival gets wrong. Dots part the syllables; a ' marks a stressed one.
PRONUNCIATIONS = {
    "bhaji": "'b aa . jh iy",
    "cardamom": "'k aa r . d ax . m ax m",
    "chickpeas": "'ch ih k . 'p iy z",
    "dal": "'d aa l",
    "garam": "'g ah . r ax m",
    "masala": "m ax . 's aa . l ax",
    "paneer": "p ax . 'n ih r",
    "pav": "'p aa v",
    "sambar": "'s aa m . b aa r",
    "turmeric": "'t er . m er . ih k",
}


def _lexicon_entry(word, pronunciation):
    syllables = ""
    for syllable in pronunciation.split(" . "):
        phones = syllable.lstrip("'")
        syllables += f"(({phones}) {int(phones != syllable)})"
    return f"""(lex.add.entry '("{word}" nil ({syllables})))"""


def _clarity(hertz):
    """No rumble, and a little more of the consonants, for small loudspeakers."""
    return (1 + 0.5 / (1 + (2500 / hertz) ** 4)) / np.sqrt(1 + (110 / hertz) ** 8)


def speak(text):
    with tempfile.TemporaryDirectory() as scratch:
        script, recording = Path(scratch, "line.scm"), Path(scratch, "line.wav")
        commands = [
            "(voice_cmu_us_slt_arctic_hts)",
            f"""(set! hts_engine_params (cons '("-r" {PACE}) hts_engine_params))""",
            *(_lexicon_entry(*entry) for entry in PRONUNCIATIONS.items()),
            f"""(utt.save.wave (SynthText "{text}") "{recording}" 'riff)""",
        ]
        script.write_text("\n".join(commands))
        subprocess.run(["festival", "--batch", str(script)], check=True)
        return trimmed(filtered(resampled(*read_wav(recording)), _clarity))
