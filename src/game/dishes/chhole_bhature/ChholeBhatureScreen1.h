#pragma once

#include "game/kitchen/BowlStepScreen.h"

namespace tiffin {

/// Boils the soaked chick peas with whole spices.
class ChholeBhatureScreen1 final : public BowlStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<ChholeBhatureScreen1>(); }

    ChholeBhatureScreen1();

private:
    void addSprites();
};

}  // namespace tiffin
