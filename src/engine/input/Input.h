#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace tiffin {

class Control;
class Layer;
class Scene;

/// Hands touches and the back key to the running scene. Children rest several fingers on the glass,
/// so only the first is followed; and stirs count moves, so at most one is delivered a frame.
class Input {
public:
    using Finger = std::int64_t;

    void touchDown(Finger finger, Vec2 point);
    void touchMove(Finger finger, Vec2 point);
    /// Also for a cancelled touch.
    void touchUp(Finger finger);
    /// Lets go of whichever finger is being followed.
    void releaseTouch();
    void backKey();

    // For the stage.

    /// Null switches input off. A touch that is under way is not passed on to the next scene.
    void attachTo(Scene* scene);
    void deliverMove();
    void forgetRemovedNodes();

private:
    void flushMove();
    void dragControls();
    void deliver(const std::function<void()>& event);
    void tellLayers(const std::function<void(Layer&)>& event);
    void tellLayersOfTouch(void (Layer::*handler)(Vec2));
    Control* controlAtTouch() const;

    Scene* scene_ = nullptr;
    std::optional<Finger> finger_;
    Vec2 point_;
    bool moveWaiting_ = false;
    bool movedThisFrame_ = false;
    bool takenByControl_ = false;
    std::vector<Control*> pressed_;  // the control that took the touch, then those round it
};

}  // namespace tiffin
