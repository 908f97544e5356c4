#pragma once

#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/scene/Scene.h"
#include "game/frame/Globals.h"

// The flow table. It is declared here, for the menus, and defined beside the dishes.

namespace tiffin {

/// How many screens a dish is cooked on, not counting the tap-to-eat screen.
int cookingScreenCount(Dish dish);

/// Makes screen `number` of the dish, from 1; one past the last is the tap-to-eat screen.
/// Null for any other number. The screen reads `LevelNumber`, which must already be this dish.
ScenePtr createDishScreen(Dish dish, int number);

/// The largest pictures of a dish's first screen, whichever the dish, for the street to ask for as a dish is
/// chosen: the first screen would otherwise wait for them to be decoded.
std::vector<TexturePtr> askAheadForTheKitchen();

}  // namespace tiffin
