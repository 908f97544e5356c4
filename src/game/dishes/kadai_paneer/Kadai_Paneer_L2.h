#pragma once

#include "game/kitchen/ToolStepScreen.h"

namespace tiffin {

/// Fries garlic, ginger, onion and tomato for the gravy.
class Kadai_Paneer_L2 final : public ToolStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<Kadai_Paneer_L2>(); }

    Kadai_Paneer_L2();

private:
    void addSprites();
};

}  // namespace tiffin
