/*
 * Adds a scene factory and a constructor to ThreeBallScreen, which supplies the behaviour.
 */
#pragma once

#include "game/kitchen/ThreeBallScreen.h"

namespace tiffin {

/// Shapes three vadas.
class MeduvadaScreen3 final : public ThreeBallScreen {
public:
    static ScenePtr createScene() { return sceneOf<MeduvadaScreen3>(); }

    MeduvadaScreen3();
};

}  // namespace tiffin
