/*
 * Ties looped sounds to a scene: credited to it while it is built, stopped when it is destroyed.
 */
#include "engine/scene/Scene.h"

#include "engine/Engine.h"

namespace tiffin {

Scene::Scene(const std::function<void(Scene&)>& build) {
    audio().onBehalfOf(*this, [&] { build(*this); });
}

Scene::~Scene() {
    audio().stopLoopsOf(*this);
}

}  // namespace tiffin
