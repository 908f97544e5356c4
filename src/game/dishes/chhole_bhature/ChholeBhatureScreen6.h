/*
 * Declares a screen that overrides one hook of the shared frying base and adds no state of its
 * own.
 */
#pragma once

#include "game/kitchen/OneByOneFryingScreen.h"

namespace tiffin {

/// Fries three bhature.
class ChholeBhatureScreen6 final : public OneByOneFryingScreen {
public:
    static ScenePtr createScene() { return sceneOf<ChholeBhatureScreen6>(); }

    ChholeBhatureScreen6();

private:
    void onAllServed() override;
};

}  // namespace tiffin
