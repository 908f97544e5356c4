#pragma once

#include <vector>

#include "engine/scene/Sprite.h"

// The fixtures that every kitchen screen is dressed with.

namespace tiffin {

enum class Backdrop {
    worktop,  ///< seen from above
    counter,  ///< seen from the front, against the wall
};

struct Backgrounds {
    Sprite* rear;
    Sprite* front;
    /// Pictures that the next screen may need at once, kept ready because they are large: the other
    /// backdrop, which the kitchen goes back and forth to, and the dish as it is served at the end.
    std::vector<TexturePtr> keptReady;
};

Backgrounds addBackgrounds(Node& screen, Backdrop backdrop);
/// The pictures of both backdrops, for a screen that is about to lead into the kitchen. They are the
/// largest there, and the first kitchen screen would otherwise wait for them to be decoded.
std::vector<TexturePtr> askAheadForBackgrounds();

/// A hand that taps for ever, hidden until it is wanted. `position` is in the parent's space.
Sprite& addTapHand(Node& parent, Vec2 position, int z = 0, float scale = 1);

}  // namespace tiffin
