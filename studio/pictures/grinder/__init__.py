"""The grinding screen, seen from the front: the mixer, the bowl that feeds it, and what goes round in its jar."""
