#pragma once

#include "game/kitchen/ToolStepScreen.h"

namespace tiffin {

/// Mixes the gram-flour batter, from containers on both sides of the bowl.
class VadaPav_L3 final : public ToolStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<VadaPav_L3>(); }

    VadaPav_L3();

private:
    void addSprites();
};

}  // namespace tiffin
