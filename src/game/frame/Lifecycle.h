#pragma once

#include <functional>

#include "engine/Application.h"
#include "engine/scene/Scene.h"

namespace tiffin {

/// What the game does when the program starts, is put away and comes back.
class Lifecycle final : public Application {
public:
    explicit Lifecycle(std::function<ScenePtr()> firstScene) : firstScene_(std::move(firstScene)) {}

    ViewAttributes viewAttributes() const override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

private:
    std::function<ScenePtr()> firstScene_;
};

}  // namespace tiffin
