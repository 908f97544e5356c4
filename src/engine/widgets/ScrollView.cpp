#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Actions.h"

namespace tiffin {
namespace {

/// A small finger wobbles: up to this share of the view's width, a touch is still a tap.
constexpr float kTapSlop = 0.02f;
/// How quickly, per second, the measured speed follows the finger and a glide dies away.
constexpr float kFollowRate = 20;
constexpr float kFriction = 3;
constexpr float kSlowestGlide = 5;

}  // namespace

ScrollView::ScrollView(Size view, float contentWidth)
    : content_(add<Node>(0)), maxOffset_(std::max(contentWidth - view.width, 0.f)) {
    setSize(view);
}

Vec2 ScrollView::contentPosition(float offset) const {
    return {-std::clamp(offset, 0.f, maxOffset_), 0};
}

void ScrollView::setOffset(float offset) {
    content_.setPosition(contentPosition(offset));
}

void ScrollView::scrollTo(float offset, float seconds) {
    content_.stopAllActions();
    speed_ = 0;
    if (seconds <= 0) return setOffset(offset);
    content_.run(moveTo(seconds, contentPosition(offset)));
}

void ScrollView::onPress(Vec2 point) {
    scrollTo(offset(), 0);
    grip_ = Grip{point.x, point.x, offset()};
}

bool ScrollView::onDrag(Vec2 point) {
    if (!grip_ || !isUsable()) return false;
    if (std::abs(point.x - grip_->pressedX) > kTapSlop * size().width) grip_->scrolling = true;
    if (grip_->scrolling) setOffset(offset() + std::exchange(grip_->lastX, point.x) - point.x);
    return grip_->scrolling;
}

void ScrollView::update(float seconds) {
    if (seconds <= 0) return;
    if (grip_) {
        const float moved = offset() - std::exchange(grip_->offsetLastFrame, offset());
        speed_ = mix(speed_, moved / seconds, 1 - std::exp(-kFollowRate * seconds));
    } else if (std::abs(speed_) > kSlowestGlide) {
        setOffset(offset() + speed_ * seconds);
        speed_ *= std::exp(-kFriction * seconds);
    }
}

}  // namespace tiffin
