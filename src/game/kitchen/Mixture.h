#pragma once

#include "game/kitchen/Vessel.h"

namespace tiffin {

/// What a stir works on: loose ingredients that give way to one mixture, which then changes by stages.
struct Mixture {
    /// From this count of the stir on, the mixture shows this picture.
    struct Stage {
        int count;
        const char* picture;
    };

    /// The layer that shows the mixture.
    Sprite* layer;
    Layers ingredients;
    /// The last stage ends the stir.
    std::vector<Stage> stages;

    void hideIngredients() const {
        for (Sprite* ingredient : ingredients) ingredient->setOpacity(0);
    }

    void showStage(int count) const {
        for (const Stage& stage : stages) {
            if (stage.count == count) layer->setPicture(stage.picture);
        }
    }

    bool isDoneAt(int count) const { return count == stages.back().count; }
};

/// How far a layer turns with each move of the spatula.
inline constexpr float kStirDegrees = 5;

/// The design box over the pan within which the spatula follows the finger.
inline constexpr Rect kPanFollowBox{292, 368, 208, 209};

}  // namespace tiffin
