#pragma once

#include "game/kitchen/BowlStepScreen.h"

namespace tiffin {

struct StrainingRecipe {
    /// The food in its water, the same in the sieve, and the wetness that drains from it there.
    const char* inBowl;
    const char* inSieve;
    const char* wetness;
    /// The bowl cannot be picked before it is asked for.
    bool startsLocked = false;
};

/// The second screen of a dish that was boiled: the bowl is emptied into a sieve and the water drains.
class StrainingScreen : public BowlStepScreen {
protected:
    explicit StrainingScreen(const StrainingRecipe& recipe);

private:
    void drain(Sprite& wetLayer);
};

}  // namespace tiffin
