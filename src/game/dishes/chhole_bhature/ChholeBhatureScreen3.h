#pragma once

#include "game/kitchen/BowlStepScreen.h"

namespace tiffin {

/// Cooks the masala and stirs the chick peas into it.
class ChholeBhatureScreen3 final : public BowlStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<ChholeBhatureScreen3>(); }

    ChholeBhatureScreen3();

private:
    void addSprites();
};

}  // namespace tiffin
