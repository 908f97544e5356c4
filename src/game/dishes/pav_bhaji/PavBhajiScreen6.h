#pragma once

#include "game/kitchen/ToastingScreen.h"

namespace tiffin {

/// Toasts the two halves of the pav.
class PavBhajiScreen6 final : public ToastingScreen {
public:
    static ScenePtr createScene() { return sceneOf<PavBhajiScreen6>(); }

    PavBhajiScreen6();

private:
    void addSprites();
    void toast();

    Layers plateHalves;
    Layers panHalves;
};

}  // namespace tiffin
