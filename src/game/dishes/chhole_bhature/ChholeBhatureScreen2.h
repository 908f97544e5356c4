#pragma once

#include "game/kitchen/StrainingScreen.h"

namespace tiffin {

/// Strains the boiled chick peas.
class ChholeBhatureScreen2 final : public StrainingScreen {
public:
    static ScenePtr createScene() { return sceneOf<ChholeBhatureScreen2>(); }

    ChholeBhatureScreen2();
};

}  // namespace tiffin
