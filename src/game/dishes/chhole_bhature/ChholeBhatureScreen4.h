#pragma once

#include "game/kitchen/BowlStepScreen.h"

namespace tiffin {

/// Mixes and kneads the dough for the bhature.
class ChholeBhatureScreen4 final : public BowlStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<ChholeBhatureScreen4>(); }

    ChholeBhatureScreen4();

private:
    void addSprites();
};

}  // namespace tiffin
