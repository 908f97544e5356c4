#pragma once

#include "engine/scene/Node.h"

namespace tiffin {

/// A node that can take a touch for itself before the layers hear of it. The controls that it lies in
/// follow the same touch, and switching one of those off switches it off too.
class Control : public Node {
public:
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Showing and enabled, like every control that it lies in.
    bool isUsable() const {
        for (const Node* node = this; node; node = node->parent()) {
            const auto* control = dynamic_cast<const Control*>(node);
            if (!node->isVisible() || (control && !control->enabled_)) return false;
        }
        return !isRemoved();
    }

    virtual bool wantsTouch(Vec2 point) const { return boxContains(point); }
    virtual void onPress(Vec2 /*point*/) {}
    /// Returns true to have the touch alone from now on; the controls inside it are then cancelled.
    virtual bool onDrag(Vec2 /*point*/) { return false; }
    virtual void onRelease(Vec2 /*point*/) {}
    virtual void onCancel() {}

private:
    bool enabled_ = true;
};

}  // namespace tiffin
