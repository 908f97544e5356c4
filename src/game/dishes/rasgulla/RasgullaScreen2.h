#pragma once

#include "game/kitchen/StrainingScreen.h"

namespace tiffin {

/// Strains the curd, leaving the chenna.
class RasgullaScreen2 final : public StrainingScreen {
public:
    static ScenePtr createScene() { return sceneOf<RasgullaScreen2>(); }

    RasgullaScreen2();
};

}  // namespace tiffin
