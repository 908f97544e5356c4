#pragma once

#include "game/kitchen/BowlStepScreen.h"

namespace tiffin {

/// Bread is toasted in butter and chilli powder. Each dish adds its bread and what follows.
class ToastingScreen : public BowlStepScreen {
protected:
    struct Pictures {
        const char* butter;
        const char* meltedButter;
        const char* chilli;
    };

    ToastingScreen(int step, const Pictures& pictures);

    BowlStep butterStep() const;
    BowlStep chilliStep() const;

    /// The bread soaks up the butter and the chilli.
    void soakUp() const;
    /// One second: the bread in the pan is tossed and comes down toasted.
    static Action toss(Sprite* bread, const char* toasted);

    const Vessel toastingPan;
    Sprite* const butterLayer;
    Sprite* const meltedButterLayer;
    Sprite* const chilliLayer;
    const Item plate;
};

}  // namespace tiffin
