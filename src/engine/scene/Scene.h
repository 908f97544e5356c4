#pragma once

#include "engine/scene/Node.h"

namespace tiffin {

/// The root of a tree that the stage can run.
class Scene final : public Node {
public:
    /// `build` fills the scene; the looped sounds that it starts already belong to it.
    explicit Scene(const std::function<void(Scene&)>& build);
    ~Scene() override;
};

using ScenePtr = std::unique_ptr<Scene>;

/// A new scene that holds one new `Screen`.
template <typename Screen>
ScenePtr sceneOf() {
    return std::make_unique<Scene>([](Scene& scene) { scene.add<Screen>(0); });
}

}  // namespace tiffin
