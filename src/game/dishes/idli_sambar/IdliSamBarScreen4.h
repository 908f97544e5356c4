#pragma once

#include "game/kitchen/BowlStepScreen.h"

namespace tiffin {

/// Fries the tempering: mustard seed, dry chilli and curry leaves in hot oil.
class IdliSamBarScreen4 final : public BowlStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<IdliSamBarScreen4>(); }

    IdliSamBarScreen4();

private:
    void addSprites();
};

}  // namespace tiffin
