#pragma once

#include <array>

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
    /// The other backdrop's pictures, kept ready: the kitchen goes back and forth between the two, and
    /// they are the largest pictures it has.
    std::array<TexturePtr, 2> otherBackdrop;
};

Backgrounds addBackgrounds(Node& screen, Backdrop backdrop);

/// A hand that taps for ever, hidden until it is wanted. `position` is in the parent's space.
Sprite& addTapHand(Node& parent, Vec2 position, int z = 0, float scale = 1);

}  // namespace tiffin
