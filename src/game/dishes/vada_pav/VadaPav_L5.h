#pragma once

#include "game/kitchen/ThreeBallScreen.h"

namespace tiffin {

/// Rolls the filling into three balls.
class VadaPav_L5 final : public ThreeBallScreen {
public:
    static ScenePtr createScene() { return sceneOf<VadaPav_L5>(); }

    VadaPav_L5();
};

}  // namespace tiffin
