#pragma once

#include <vector>

#include "game/frame/Globals.h"

namespace tiffin {

/// What a dish puts through the mixer.
struct GrindingRecipe {
    enum class Container { bowl, semolinaPack, saltBottle, waterJug };

    struct Filling {
        Container container;
        const char* voice;
        const char* jarLayer;
    };

    int step;
    bool interstitial;
    const char* bowlContent;
    /// The pieces that tumble from the bowl; with none, its content slides out in one lump.
    std::vector<const char*> tumblingPieces;
    std::vector<Filling> fillings;
    const char* paste;
    const char* spinning;
};

/// Only for the four dishes that use the mixer.
const GrindingRecipe& grindingRecipe(Dish dish);

}  // namespace tiffin
