#pragma once

#include "game/kitchen/BowlStepScreen.h"

namespace tiffin {

/// Seasons the ground batter.
class MeduvadaScreen2 final : public BowlStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<MeduvadaScreen2>(); }

    MeduvadaScreen2();

private:
    void addSprites();
};

}  // namespace tiffin
