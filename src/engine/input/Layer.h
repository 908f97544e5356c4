#pragma once

#include "engine/scene/Node.h"

namespace tiffin {

/// A node that listens to the player. Every layer hears every touch that no control has taken,
/// topmost first. Points are on the screen.
class Layer : public Node {
public:
    bool isTouchEnabled() const { return touchEnabled_; }
    /// The back key is heard either way.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    virtual void onTouchBegan(Vec2 /*point*/) {}
    virtual void onTouchMoved(Vec2 /*point*/) {}
    virtual void onTouchEnded(Vec2 /*point*/) {}
    virtual void onBackKey() {}

private:
    bool touchEnabled_ = true;
};

}  // namespace tiffin
