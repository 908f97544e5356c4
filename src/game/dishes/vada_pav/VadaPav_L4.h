#pragma once

#include "game/kitchen/ToolStepScreen.h"

namespace tiffin {

/// Cooks the potato filling.
class VadaPav_L4 final : public ToolStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<VadaPav_L4>(); }

    VadaPav_L4();

private:
    void addSprites();
};

}  // namespace tiffin
