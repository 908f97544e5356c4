#pragma once

#include "game/kitchen/BowlStepScreen.h"

namespace tiffin {

struct SlicingRecipe {
    int step;
    bool interstitial;
    /// The cut is made once the finger is less than this many pixels to the right of the knife's anchor.
    float reach;
};

/// A roll is cut in two by pressing on the knife and swiping to the left. The knife is never dragged.
class SlicingScreen : public BowlStepScreen {
protected:
    explicit SlicingScreen(const SlicingRecipe& recipe);

private:
    void offerKnife();
    void cut();

    const float reach;
    Sprite* pavBottom;
    Sprite* pavTop;
    Item knife;
};

}  // namespace tiffin
