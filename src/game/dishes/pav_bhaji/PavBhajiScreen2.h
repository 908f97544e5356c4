#pragma once

#include "game/kitchen/StrainingScreen.h"

namespace tiffin {

/// Strains the boiled potatoes.
class PavBhajiScreen2 final : public StrainingScreen {
public:
    static ScenePtr createScene() { return sceneOf<PavBhajiScreen2>(); }

    PavBhajiScreen2();
};

}  // namespace tiffin
