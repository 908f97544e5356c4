#pragma once

#include "game/kitchen/BowlStepScreen.h"

namespace tiffin {

/// Finishes the sambar with the tempering and fresh coriander.
class IdliSamBarScreen5 final : public BowlStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<IdliSamBarScreen5>(); }

    IdliSamBarScreen5();

private:
    void addSprites();
};

}  // namespace tiffin
