#pragma once

#include "game/kitchen/BowlStepScreen.h"

namespace tiffin {

/// Cooking under the lid on a bowl-step screen: the child drags the lid on, the clock runs while raw
/// layers give way to cooked ones, it rings, and the child taps the lid away.
struct LidTimer {
    Layers raw = {};
    Layers cooked = {};
    float rawFadeSeconds = 4;

    // The clock's timing in seconds, each counted from the moment before it, the first from the drop.
    float dimsAfter = 2.1f;        ///< the screen dims and the clock shows
    float clockStartsAfter = 1;    ///< the clock ticks and the layers change
    float ringsAfter = 3.7f;       ///< the clock rings
    float clockGoesAfter = 3.1f;   ///< the clock is put away
    float lidOfferedAfter = 0.1f;  ///< the screen lights up and the lid can be tapped away

    Vec2 spot = kLidSpot;
    float floor = 280;
    Prompt prompt = {};
};

BowlStep lidStep(BowlStepScreen& screen, const LidTimer& timer);

}  // namespace tiffin
