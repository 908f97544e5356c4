/*
 * Declares a screen that keeps its layers, bowls and tools as members, because the touch callbacks
 * still use them after addSprites() has returned.
 */
#pragma once

#include "game/kitchen/BowlStepScreen.h"
#include "game/kitchen/Throttle.h"

namespace tiffin {

/// Greases the four moulds, fills them with batter and steams the idlis.
class IdliSamBarScreen2 final : public BowlStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<IdliSamBarScreen2>(); }

    IdliSamBarScreen2();

private:
    void addSprites();
    Carry toolFrom(const Item& bowl, const Item& tool) const;
    void offerBrush();
    void grease();
    void offerSpoon();
    void fillMould();
    void returnSpoon();
    void clearAway(const Item& bowl, const Item& tool);

    Layers mouldOil;
    Layers rawBatter;
    Item oilBowl;
    Item brush;
    Item batterBowl;
    Item spoon;
    Sprite* bowlBatter;
    Sprite* spoonBatter;
    int greasedCount = 0;
    // Moulds filled so far, which is also the index in rawBatter of the next one to fill.
    int filledCount = 0;
    Throttle brushSound{1};
};

}  // namespace tiffin
