"""Pouring, sprinkling, sizzling and biting.

The screens turn the emitter of a jug, packet or bowl so that it stands upright once its container is tipped: there,
a direction of 180 is straight down and 270 is to the left. A shaker's emitter is upside down in the shaker, so there
180 leads out through the holes, from whichever side it pours.
"""
import math

from .plist import emitter, particles

SETTLE = [1, 1, 1, 1, 0]  # opacity: lies on the food for a moment, then is part of it


def water():
    """One glassy rope of overlapping streaks, and a splash where it meets the pan."""
    throw, gravity, depth = 85, 1100, 185
    fall = math.sqrt(2 * depth / gravity)
    landing = dict(x=-round(throw * fall), y=-depth, delay=round(fall, 2))

    def strand(colour, size, **keys):
        rope = dict(rate=150, direction=270, speed=throw, gravity=gravity, floor=depth, streak=.05, growth=[.7, 1.1, 1, .9, .85])
        return emitter("fx_dot.png", colours=colour, size=size, **(rope | keys))

    return particles(
        emitter("fx_ripple.png", **landing, colours="#eafaff", rate=5, life=.8, size=130, growth=[.15, .6, .85, 1], opacity=[.9, .6, 0]),
        strand("#3f9fdc", 25),
        strand("#86d5fb", 21),
        strand("#b9ebff", 11, x=-2, y=1),
        strand("#ffffff", (2.5, 4.5), rate=26, radius=(0, 6), streak=.08, opacity=[.5, .95, .8]),
        emitter("fx_dot.png", **landing, colours=["#ffffff", "#dff6ff"], rate=70, life=.28, radius=(0, 13), direction=(0, 360),
                speed=(10, 55), size=(11, 19), growth=[.5, 1, .3], opacity=[.9, .9, .4]),
        emitter("fx_dot.png", **landing, colours=["#ffffff", "#b9ebff", "#6cc6f5"], rate=42, life=(.3, .45), direction=(-70, 70),
                speed=(120, 230), gravity=900, size=(4, 8), streak=.015, opacity=SETTLE))


def shake():
    """A shaker is open for a fifth of a second and gone half a second later, so the grains are many and quick."""
    return particles(emitter("fx_grain.png", rate=380, radius=(0, 13), direction=(158, 189), speed=(210, 375),
                             gravity=1250, leftBehind=True, floor=(125, 225), rest=.3, size=(7, 13), turn=(0, 360),
                             spin=(-400, 400), opacity=SETTLE))


def flour():
    """The packet is lifted as it pours, and the flour goes on landing in the same place."""
    fall = dict(direction=(192, 232), gravity=620, leftBehind=True, floor=(85, 180))
    return particles(
        emitter("fx_puff.png", **fall, keepsPicture=True, colours="#fffaf0", rate=60, radius=(0, 6), speed=(70, 125), rest=.35,
                size=(56, 84), growth=[.3, .6, .9, 1.2], opacity=[.75, .6, .4, 0]),
        emitter("fx_dot.png", **fall, colours=["#ffffff", "#fffaee", "#ecdfc4"], rate=520, radius=(0, 11), speed=(55, 160), rest=.15,
                size=(3, 7.5), turn=(0, 360), opacity=SETTLE))


def dusting():
    """From a spoon that is waved over the worktop. Nothing stops it, so it ends as the spoon turns to leave."""
    fall = dict(delay=.4, duration=4, direction=(80, 225), speed=(20, 175), gravity=640, leftBehind=True, life=(.65, .95))
    return particles(
        emitter("fx_puff.png", **fall, colours="#fffaf0", rate=55, size=(70, 110), growth=[.2, .7, 1, 1.2], opacity=[.7, .5, .3, 0]),
        emitter("fx_dot.png", **fall, colours=["#ffffff", "#fff6e2"], rate=420, radius=(0, 10), size=(3, 8), opacity=SETTLE))


def tumble():
    """Fried pieces, from a bowl to the bottom of the mixer jar. Three or four of these run at once."""
    return particles(emitter("fx_crumb.png", colours=["#ffd274", "#f4ae4c", "#ffe39c"], rate=11, radius=(0, 20), direction=(170, 300), speed=(10, 120), gravity=1000,
                             leftBehind=True, floor=(235, 280), rest=.15, size=(28, 40), turn=(0, 360), spin=(-320, 320),
                             opacity=[1, 1, 1, 1, 1, 1, 0]))


def sizzle():
    """Shown at seven tenths of this size, or smaller still over a spoonful of oil."""
    swell_and_pop = dict(growth=[.2, .7, .9, 1, 1.25], opacity=[.6, 1, 1, 1, 1, 0])
    return particles(
        emitter("fx_bubble.png", **swell_and_pop, rate=90, life=(.3, .6), radius=(0, 140), size=(10, 18)),
        emitter("fx_bubble.png", **swell_and_pop, rate=30, life=(.5, .9), radius=(30, 132), size=(22, 36)),
        emitter("fx_ripple.png", colours="#fff6c8", rate=9, life=.35, radius=(0, 122), size=(30, 44), growth=[.4, .85, 1], opacity=[.8, 0]))


def bite():
    return particles(
        emitter("fx_crumb.png", colours=["#fff0d4", "#f6d49c", "#e8a65e"], burst=20, life=(.5, .8), radius=(10, 42),
                direction=(-85, 85), speed=(130, 380), gravity=1300, size=(12, 27), turn=(0, 360), spin=(-500, 500), opacity=SETTLE),
        emitter("fx_sparkle.png", burst=5, life=(.3, .5), radius=(45, 80), size=(26, 44), growth=[0, 1, .7, 0]),
        emitter("fx_heart.png", burst=2, life=(.7, .9), x=(-45, 45), y=30, direction=(-30, 30), speed=(200, 320), drag=2.2,
                size=(30, 42), turn=(-20, 20), growth=[0, 1.1, 1, 1, .9], opacity=SETTLE))


RECIPES = {
    "waterjug.plist": water(),
    "pepper.plist": shake(),
    "pourFlour.plist": flour(),
    "pour_sugar.plist": dusting(),
    "butterParticle.plist": tumble(),
    "fry_oil.plist": sizzle(),
    "biting.plist": bite(),
}
