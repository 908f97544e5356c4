#pragma once

#include "game/kitchen/BowlStepScreen.h"

namespace tiffin {

/// Cooks the vegetables and the lentils into sambar.
class IdliSamBarScreen3 final : public BowlStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<IdliSamBarScreen3>(); }

    IdliSamBarScreen3();

private:
    void addSprites();
};

}  // namespace tiffin
