#pragma once

#include "engine/scene/Sprite.h"
#include "game/frame/Globals.h"

// Every screen is laid out on a grid of 1024 by 768 design units, origin at the lower left.
// Positions stretch with the screen; pictures keep their shape and only backgrounds are stretched.

namespace tiffin {

inline constexpr Size kDesignSize{1024, 768};

/// A design point, or offset, on the screen.
inline Vec2 scaled(float x, float y) {
    return {x * scaleX, y * scaleY};
}

inline Vec2 scaled(Vec2 point) {
    return scaled(point.x, point.y);
}

inline Rect scaledBox(const Rect& box) {
    return {box.x * scaleX, box.y * scaleY, box.width * scaleX, box.height * scaleY};
}

/// A picture at `minscale`; `position` is already on the screen.
Sprite& addPicture(Node& parent, std::string_view picture, Vec2 position, int z = 0);
/// A picture stretched like the screen, at a design point.
Sprite& addStretched(Node& parent, std::string_view picture, Vec2 designPoint = kDesignSize.centre(),
                     int z = 0);
/// A picture in the middle of another, at its scale.
Sprite& addCentred(Node& parent, std::string_view picture, int z = 0);

/// A picture for lending its texture to a particle system, usually placed far off the screen. It is scaled
/// and placed like a background if `parent` is the running screen, and taken as it is otherwise.
Sprite& CreatSprite(Node& parent, std::string_view picture, Vec2 position, int z);

}  // namespace tiffin
