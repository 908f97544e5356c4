#pragma once

#include "game/kitchen/ToolStepScreen.h"

namespace tiffin {

/// Fries the paneer, which browns by itself.
class Kadai_Paneer_L4 final : public ToolStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<Kadai_Paneer_L4>(); }

    Kadai_Paneer_L4();

private:
    void addSprites();
};

}  // namespace tiffin
