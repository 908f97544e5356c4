#pragma once

#include "game/kitchen/BowlStepScreen.h"

namespace tiffin {

/// Makes sugar syrup and cooks the balls in it.
class RasgullaScreen4 final : public BowlStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<RasgullaScreen4>(); }

    RasgullaScreen4();

private:
    void addSprites();
    void rollBallsIn();

    Item plate;
    Layers plateBalls;
    Layers panBalls;
};

}  // namespace tiffin
