"""Speaks the lines, with Festival's "slt" voice (Carnegie Mellon University, Nagoya Institute of Technology)."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

from .dsp import band, faded, frames, resampled, trimmed
from .mastering import read_wav

# Words that Festival gets wrong. Dots part the syllables; a ' marks a stressed one.
PRONUNCIATIONS = {
    "batter": "'b ae t . er",
    "bhaji": "'b aa . jh iy",
    "butter": "'b ah t . er",
    "cardamom": "'k aa r . d ax . m ax m",
    "chickpeas": "'ch ih k . 'p iy z",
    "clove": "'k l ow v",
    "dal": "'d aa l",
    "masala": "m ax . 's aa . l ax",
    "paneer": "p ax . 'n ih r",
    "pav": "'p aa v",
    "sambar": "'s aa m . b aa r",
    "tiffin": "'t ih . f ax n",
    "turmeric": "'t er . m er . ih k",
    "water": "'w ao t . er",
}


def _lexicon_entry(word, pronunciation):
    syllables = ""
    for syllable in pronunciation.split(" . "):
        phones = syllable.lstrip("'")
        syllables += f"(({phones}) {int(phones != syllable)})"
    return f"""(lex.add.entry '("{word}" nil ({syllables})))"""


def speak(text, pace, wait):
    """The line, after `wait` seconds of silence."""
    with tempfile.TemporaryDirectory() as scratch:
        script, recording = Path(scratch, "line.scm"), Path(scratch, "line.wav")
        commands = [
            "(voice_cmu_us_slt_arctic_hts)",
            f"""(set! hts_engine_params (cons '("-r" {pace}) hts_engine_params))""",
            *(_lexicon_entry(*entry) for entry in PRONUNCIATIONS.items()),
            f"""(utt.save.wave (SynthText "{text}") "{recording}" 'riff)""",
        ]
        script.write_text("\n".join(commands))
        subprocess.run(["festival", "--heap", "1000000", "--batch", str(script)], check=True)
        line = trimmed(band(resampled(*read_wav(recording)), 90, 14000))
    return np.pad(faded(line, 0.005, 0.03), (frames(wait), 0))
