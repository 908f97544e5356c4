#pragma once

#include "game/kitchen/ToastingScreen.h"

namespace tiffin {

/// Toasts the bun, spreads chutney on it and tucks the vada in.
class VadaPav_L8 final : public ToastingScreen {
public:
    static ScenePtr createScene() { return sceneOf<VadaPav_L8>(); }

    VadaPav_L8();

private:
    void addSprites();
    void toast();
    void offerSpoon();
    void spreadChutney();
    void bringVada();
    void assemble();

    Sprite* plateBun;
    Sprite* panBun;
    Sprite* pavChutneyLayer;
    Sprite* vadaLayer;
    Sprite* pavTapHand;
    Item chutneyBowl;
    Item spoon;
    Sprite* spoonChutney;
};

}  // namespace tiffin
