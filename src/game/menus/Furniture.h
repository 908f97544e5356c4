#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"

// The pieces that menus and alerts are put together from.

namespace tiffin {

/// A button at `minscale`, at a design point.
Button& addButton(Menu& menu, std::string_view picture, Vec2 designPoint, std::function<void()> onClick = {});
/// Answers a tap with the click and a 0.4 s pulse to `peak` times the button's size.
void clickAndPulse(Button& button, float peak);

/// Darkens the whole screen behind an alert.
Sprite& addDimmer(Node& alert, int opacity);

/// Where every alert panel has its close button, in the panel's own space.
inline constexpr Vec2 kPanelCorner{427, 300};

}  // namespace tiffin
