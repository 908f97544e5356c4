#pragma once

#include "game/kitchen/BowlStepScreen.h"

namespace tiffin {

/// Mashes the potatoes: one tap sets the masher going.
class PavBhajiScreen3 final : public BowlStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<PavBhajiScreen3>(); }

    PavBhajiScreen3();

private:
    void addSprites();
    void mash(Sprite& masher, Sprite& bowlPotato);
};

}  // namespace tiffin
