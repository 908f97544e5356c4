#pragma once

#include "game/kitchen/BowlStepScreen.h"

namespace tiffin {

/// Boils potatoes and peas.
class PavBhajiScreen1 final : public BowlStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<PavBhajiScreen1>(); }

    PavBhajiScreen1();

private:
    void addSprites();
};

}  // namespace tiffin
