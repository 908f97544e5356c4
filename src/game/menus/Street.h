#pragma once

#include "engine/widgets/Button.h"
#include "game/frame/Globals.h"

namespace tiffin {

/// In design units.
inline constexpr float kStreetLength = 4096;

/// Fills `street` with the seven stalls and all that sways, breathes and steams round them.
/// Each stall is a button that calls `onChosen`.
void buildStreet(Node& street, const std::function<void(Dish, Button& stall)>& onChosen);

}  // namespace tiffin
