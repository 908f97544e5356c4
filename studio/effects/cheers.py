"""The bursts that say well done. Each clears its middle at once, so that the child sees what was made."""
from kit import BLUE, GREEN, PINK, SAFFRON, YELLOW

from .plist import emitter, particles

FESTIVE = [PINK, YELLOW, GREEN, BLUE, SAFFRON, "#c58bff"]
MARIGOLD = [SAFFRON, YELLOW, "#ffa92e", PINK]
POP = [.3, 1.1, 1, .95, .7, 0]


def halo(reach, delay=0):
    return emitter("fx_halo.png", colours="#fff3b0", burst=1, delay=delay, life=.45, size=reach * 2, growth=[.15, .65, .88, 1],
                   opacity=[1, .8, 0])


def spray(picture, count, reach, size, seconds=1, **keys):
    """Flies out all round and slows to a stop about `reach` away."""
    drag = 5
    return emitter(picture, burst=count, life=(seconds * .75, seconds), direction=(0, 360), speed=(round(reach * drag * .6), reach * drag),
                   drag=drag, gravity=130, size=(round(size * .6), size), turn=(0, 360), spin=(-220, 220), growth=POP, **keys)


def twinkle(inner, outer, seconds, rate=30):
    return emitter("fx_sparkle.png", rate=rate, delay=.1, duration=seconds, life=(.35, .55), radius=(inner, outer), size=(26, 52),
                   spin=(-60, 60), growth=[0, 1, .7, 0])


def feast():
    """The dish's own little pictures, tossed up from below the bottom edge among petals and confetti."""
    toss = dict(duration=1, life=2.3, x=(-440, 440), y=-110, direction=(-11, 11), gravity=1000, turn=(-30, 30))
    flutter = dict(toss, rate=30, burst=12, speed=(650, 1150), size=(16, 27), spin=(-520, 520), keepsPicture=True)
    return particles(emitter("fx_confetti.png", **flutter, colours=FESTIVE),
                     emitter("fx_petal.png", **flutter, colours=MARIGOLD),
                     emitter("fx_star.png", **toss, burst=5, rate=14, speed=(700, 1080), size=(62, 88), spin=(-130, 130)))


RECIPES = {
    # After every pour and stir.
    "daquan.plist": particles(halo(170), spray("fx_plain_star.png", 20, 240, 36, colours=FESTIVE),
                              spray("fx_star.png", 11, 205, 58), twinkle(90, 200, .5)),
    "successSparkle_small.plist": particles(spray("fx_star.png", 6, 80, 28, .7), twinkle(10, 80, .4, 24)),
    # Round the Next button, long enough to draw the eye there.
    "starSuccess.plist": particles(halo(110), halo(100, .8), halo(100, 1.6), spray("fx_plain_star.png", 10, 140, 26, colours=FESTIVE),
                                   spray("fx_star.png", 8, 115, 40), twinkle(50, 85, 2.4, 12)),
    "successHotDogs.plist": feast(),
    # The play button and a market stall: both screens are gone within a second.
    "comp_star.plist": particles(halo(240), spray("fx_plain_star.png", 28, 340, 38, 1.3, colours=FESTIVE),
                                 spray("fx_star.png", 16, 280, 66, 1.3), twinkle(90, 300, .8, 40)),
    "Level1_Particle.plist": particles(halo(230), spray("fx_petal.png", 40, 310, 40, colours=MARIGOLD),
                                       spray("fx_marigold.png", 14, 250, 56), twinkle(60, 250, .5, 40)),
}
