#pragma once

#include "engine/Engine.h"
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

    /// Whether a stage begins at this count.
    bool showStage(int count) const {
        bool begins = false;
        for (const Stage& stage : stages) {
            if (stage.count != count) continue;
            layer->setPicture(stage.picture);
            begins = true;
        }
        return begins;
    }

    bool isDoneAt(int count) const { return count == stages.back().count; }

    /// Asks for the picture of the first stage after this count, so that it has been decoded by the time the
    /// stir reaches it: a picture first asked for by the frame that shows it holds that frame up.
    TexturePtr askForStageAfter(int count) const {
        for (const Stage& stage : stages) {
            if (stage.count > count) return engine().textures().get(stage.picture);
        }
        return nullptr;
    }
};

/// How far a layer turns with each move of the spatula.
inline constexpr float kStirDegrees = 5;

/// The design box over the pan within which the spatula follows the finger.
inline constexpr Rect kPanFollowBox{292, 368, 208, 209};

}  // namespace tiffin
