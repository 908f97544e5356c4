#pragma once

#include "game/kitchen/ThreeBallScreen.h"

namespace tiffin {

/// Rolls the chenna into three balls.
class RasgullaScreen3 final : public ThreeBallScreen {
public:
    static ScenePtr createScene() { return sceneOf<RasgullaScreen3>(); }

    RasgullaScreen3();
};

}  // namespace tiffin
