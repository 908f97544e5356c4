#pragma once

#include "game/kitchen/BowlStepScreen.h"

namespace tiffin {

/// Heats milk and stirs lemon juice into it until it splits into curd.
class RasgullaScreen1 final : public BowlStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<RasgullaScreen1>(); }

    RasgullaScreen1();

private:
    void addSprites();
};

}  // namespace tiffin
