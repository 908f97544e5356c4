"""The shape that one tap takes out of the food."""
from kit import *


def bite():
    return disc(57, "#000000") + around(11, disc(18, "#000000", 55), 8)


RECIPES = {"eating.png": picture(150, 150, bite)}
