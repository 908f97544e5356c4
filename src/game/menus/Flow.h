#pragma once

#include "engine/scene/Scene.h"
#include "game/frame/Globals.h"

// The flow table. It is declared here, for the menus, and defined beside the dishes.

namespace tiffin {

/// How many screens a dish is cooked on, not counting the tap-to-eat screen.
int cookingScreenCount(Dish dish);

/// Makes screen `number` of the dish, from 1; one past the last is the tap-to-eat screen.
/// Null for any other number. The screen reads `LevelNumber`, which must already be this dish.
ScenePtr createDishScreen(Dish dish, int number);

}  // namespace tiffin
