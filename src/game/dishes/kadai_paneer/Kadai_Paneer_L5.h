#pragma once

#include "game/kitchen/CookingClock.h"
#include "game/kitchen/ToolStepScreen.h"

namespace tiffin {

/// Spices the gravy, cooks it under the lid and finishes it with paneer and cream.
class Kadai_Paneer_L5 final : public ToolStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<Kadai_Paneer_L5>(); }

    Kadai_Paneer_L5();

private:
    void addSprites();
    void cookUnderLid(Sprite* rawLayer, Sprite* cookedLayer);
    void offerLid();

    Sprite* lid;
    Sprite* lidHand;
    std::optional<CookingClock> clock;
};

}  // namespace tiffin
