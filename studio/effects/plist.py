"""Writes particle files."""
import plistlib

from kit import text_file


def emitter(picture, **keys):
    """One kind of particle. A pair is a range that each particle draws from; a list is a curve over its life."""
    return {"picture": picture, **keys}


def particles(*emitters):
    """A recipe for a particle file; the emitters are drawn back to front."""
    return text_file(lambda: plistlib.dumps(emitters, sort_keys=False).decode())
