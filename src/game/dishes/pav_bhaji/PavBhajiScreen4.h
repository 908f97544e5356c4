/*
 * Adds a scene factory, a constructor and a private setup method to the bowl-step screen.
 */
#pragma once

#include "game/kitchen/BowlStepScreen.h"

namespace tiffin {

/// Cooks the bhaji.
class PavBhajiScreen4 final : public BowlStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<PavBhajiScreen4>(); }

    PavBhajiScreen4();

private:
    void addSprites();
};

}  // namespace tiffin
