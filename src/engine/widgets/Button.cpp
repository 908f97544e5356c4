/*
 * Follows a touch from press to release and draws the picture, enlarged while it is held. Sliding
 * off the button lets it shrink, and sliding back enlarges it again.
 */
#include "engine/widgets/Button.h"

#include "engine/Engine.h"
#include "engine/graphics/Painter.h"

namespace tiffin {

Button::Button(std::string_view picture, Vec2 position, std::function<void()> onClick)
    : onClick_(std::move(onClick)) {
    setPicture(picture);
    setAnchor({0.5f, 0.5f});
    setPosition(position);
}

void Button::setPicture(std::string_view picture) {
    texture_ = engine().textures().get(picture);
    setSize(texture_->size());
}

bool Button::onDrag(Vec2 point) {
    held_ = boxContains(point);
    return false;
}

void Button::onRelease(Vec2 point) {
    held_ = false;
    // `held_` is cleared first, so the click already finds the button released.
    if (onClick_ && isUsable() && boxContains(point)) onClick_();
}

void Button::draw(Painter& painter, const Transform& transform) {
    const float zoom = held_ ? pressedZoom_ : 0;
    // The shift keeps the centre still: at 0.1, a picture 200 wide is drawn from -10 to 210.
    const Transform aboutCentre = Transform::of(centre() * -zoom, 0, {1 + zoom, 1 + zoom});
    painter.picture(*texture_, transform * aboutCentre, size(),
                    {.tint = {.a = static_cast<std::uint8_t>(opacity())}});
}

}  // namespace tiffin
