#pragma once

#include "engine/scene/Scene.h"

namespace tiffin {

/// Eight seconds of dancing food on the way from the dish selection back to the start screen.
class LoadingScreen final : public Node {
public:
    static ScenePtr createScene() { return sceneOf<LoadingScreen>(); }

    LoadingScreen();

private:
    void addSprites();
    void playCues();
};

}  // namespace tiffin
