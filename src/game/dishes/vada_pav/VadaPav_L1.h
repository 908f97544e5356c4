#pragma once

#include "game/kitchen/ToolStepScreen.h"

namespace tiffin {

/// Roasts garlic, peanuts, coconut, chillies and seeds for the chutney.
class VadaPav_L1 final : public ToolStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<VadaPav_L1>(); }

    VadaPav_L1();

private:
    void addSprites();
};

}  // namespace tiffin
