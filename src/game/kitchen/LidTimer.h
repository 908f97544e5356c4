#pragma once

#include "game/kitchen/BowlStepScreen.h"

namespace tiffin {

/// Cooking under the lid on a bowl-step screen: the child drags the lid on, the clock runs while raw
/// layers give way to cooked ones, it rings, and the child taps the lid away.
struct LidTimer {
    Layers raw = {};
    Layers cooked = {};
    float rawFadeSeconds = 4;

    Vec2 spot = kLidSpot;
    float floor = 280;
    Prompt prompt = {};
};

BowlStep lidStep(BowlStepScreen& screen, const LidTimer& timer);

}  // namespace tiffin
