/*
 * Sets up the shared frying screen with data for three pieces and stops the looping sound when all
 * are served.
 */
#include "game/dishes/chhole_bhature/ChholeBhatureScreen6.h"

namespace tiffin {

// The plate spots run middle, right, left, not left to right.
ChholeBhatureScreen6::ChholeBhatureScreen6()
    : OneByOneFryingScreen({.step = 6,
                            .raw = "cb6_bhature1.png",
                            .fried = "cb6_bhature2.png",
                            .rawSpots = {{{96, 103}, {131, 103}, {170, 103}}},
                            .friedSpots = {{{295, 105}, {355, 103}, {243, 105}}},
                            .scaleOnPlate = 0.6f,
                            .missSilencesOil = false}) {}

void ChholeBhatureScreen6::onAllServed() {
    audio().stop(loopSoundId);
}

}  // namespace tiffin
