#pragma once

#include "game/kitchen/SlicingScreen.h"

namespace tiffin {

/// Slices the pav.
class PavBhajiScreen5 final : public SlicingScreen {
public:
    static ScenePtr createScene() { return sceneOf<PavBhajiScreen5>(); }

    PavBhajiScreen5();
};

}  // namespace tiffin
