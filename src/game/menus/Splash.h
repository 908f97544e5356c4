#pragma once

#include "engine/scene/Sprite.h"

// The start screen's scenery. It arrives during the intro and then keeps itself moving.

namespace tiffin {

/// The title grows, its nine letters pop up in turn, and from then on a wave runs through them.
Sprite& addSplashTitle(Node& screen);
/// Two plates whose snacks hop now and then, and two steaming bowls.
void addSplashFood(Node& screen);

}  // namespace tiffin
