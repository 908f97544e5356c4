/*
 * Adds a constructor, a scene factory and one stove-off override to the one-by-one frying screen.
 */
#pragma once

#include "game/kitchen/OneByOneFryingScreen.h"

namespace tiffin {

/// Fries the three vadas.
class MeduvadaScreen4 final : public OneByOneFryingScreen {
public:
    static ScenePtr createScene() { return sceneOf<MeduvadaScreen4>(); }

    MeduvadaScreen4();

private:
    void onStoveOff() override;
};

}  // namespace tiffin
