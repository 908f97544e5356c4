#pragma once

#include "game/kitchen/SlicingScreen.h"

namespace tiffin {

/// Slices the bun.
class VadaPav_L7 final : public SlicingScreen {
public:
    static ScenePtr createScene() { return sceneOf<VadaPav_L7>(); }

    VadaPav_L7();
};

}  // namespace tiffin
