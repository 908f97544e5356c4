/*
 * Starts from a pan that already holds the sambar, adds two pours and ends with a stir, all as one
 * list for cook().
 */
#include "game/dishes/idli_sambar/IdliSamBarScreen5.h"

#include "game/kitchen/MoveCountedStir.h"

namespace tiffin {

IdliSamBarScreen5::IdliSamBarScreen5() : BowlStepScreen({.step = 5}) {
    addSprites();
}

void IdliSamBarScreen5::addSprites() {
    const Vessel pan = addStoveAndPan();
    // A plain layer, not a growing one like the other two, as no step pours into it. It is the
    // Mixture's base and the stove routine's still.
    Sprite* sambarLayer = pan.layer("is5_pan_sambar.png");
    Sprite* temperingLayer = pan.growingLayer("is5_pan_tempering.png");
    Sprite* corianderLayer = pan.growingLayer("is5_pan_coriander.png");
    EffectMove(*sambarLayer);

    const Mixture sambar{sambarLayer,
                         {temperingLayer, corianderLayer},
                         {{5, "is5_pan_ani1.png"}, {130, "is5_pan_ani2.png"}, {250, "is5_pan_ani3.png"}}};

    setStoveRoutine({.stills = {sambarLayer}});
    // The stir sets no onRelease, so the default applies.
    cook({
        {.item = pantry.blueBowl(kUpperSpot, "is5_blue_tempering.png", "is5_tempering.png"),
         .voice = "add cockcrowing.mp3",
         .into = temperingLayer,
         .arrives = Arrival::withNext},
        {.item = pantry.yellowBowl(kLowerSpot, "pb4_yellow_coriander.png", "pb4_coriander.png"),
         .voice = "add coriander.mp3",
         .into = corianderLayer},
        stirStep(*this, {.mixture = sambar, .voice = "c_add chopped onion.mp3"}),
    });
}

}  // namespace tiffin
