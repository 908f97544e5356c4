#pragma once

#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/input/Control.h"

namespace tiffin {

/// A picture that is clicked by a touch that begins and ends on it. Anchored at its centre.
class Button : public Control {
public:
    Button(std::string_view picture, Vec2 position, std::function<void()> onClick = {});

    /// For a click that needs the button itself.
    void setOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }

    void setPicture(std::string_view picture);
    const std::string& picture() const { return texture_->name(); }
    /// How much larger the picture is drawn while it is held: 0.1 is a tenth.
    void setPressedZoom(float zoom) { pressedZoom_ = zoom; }

    void onPress(Vec2) override { held_ = true; }
    bool onDrag(Vec2 point) override;
    void onRelease(Vec2 point) override;
    void onCancel() override { held_ = false; }

protected:
    void draw(Painter& painter, const Transform& transform) override;

private:
    TexturePtr texture_;
    std::function<void()> onClick_;
    float pressedZoom_ = 0;
    bool held_ = false;
};

/// A group of buttons that are switched on and off together.
class Menu : public Control {
public:
    bool wantsTouch(Vec2) const override { return false; }
};

}  // namespace tiffin
