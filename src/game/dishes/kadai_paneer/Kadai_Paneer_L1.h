#pragma once

#include "game/kitchen/ToolStepScreen.h"

namespace tiffin {

/// Fries onion and green pepper.
class Kadai_Paneer_L1 final : public ToolStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<Kadai_Paneer_L1>(); }

    Kadai_Paneer_L1();

private:
    void addSprites();
};

}  // namespace tiffin
