#pragma once

#include <optional>

#include "engine/input/Control.h"

namespace tiffin {

/// A strip wider than the view that is dragged sideways, glides on when flung and stops dead at its ends.
/// A drag is never a click on the buttons in it. It does not clip: make it as wide as the screen.
class ScrollView : public Control {
public:
    ScrollView(Size view, float contentWidth);

    /// The parent of everything that scrolls.
    Node& content() { return content_; }
    /// From 0 at the left end to `maxOffset` at the right end.
    float offset() const { return -content_.position().x; }
    float maxOffset() const { return maxOffset_; }
    /// At a steady speed, or at once for no time. A touch interrupts it.
    void scrollTo(float offset, float seconds);

    void onPress(Vec2 point) override;
    bool onDrag(Vec2 point) override;
    void onRelease(Vec2) override { onCancel(); }
    void onCancel() override { grip_.reset(); }

protected:
    void update(float seconds) override;

private:
    struct Grip {
        float pressedX;
        float lastX;
        float offsetLastFrame;
        bool scrolling = false;
    };

    /// Where the content stands at that offset, kept within the ends.
    Vec2 contentPosition(float offset) const;
    void setOffset(float offset);

    Node& content_;
    float maxOffset_;
    std::optional<Grip> grip_;
    float speed_ = 0;
};

}  // namespace tiffin
