/*
 * Makes the pan's layers first, then passes `cook` the steps that fill them: water, spices, chick
 * peas and at last the lid. The steps hold pointers to the layers, so the layers must exist before
 * the list is built.
 */
#include "game/dishes/chhole_bhature/ChholeBhatureScreen1.h"

#include "game/kitchen/LidTimer.h"

namespace tiffin {

ChholeBhatureScreen1::ChholeBhatureScreen1() : BowlStepScreen({.step = 1, .interstitial = false}) {
    addSprites();
}

void ChholeBhatureScreen1::addSprites() {
    const Vessel pan = addStoveAndPan();
    Sprite* panWater = pan.growingLayer("cb1_pan_water.png");
    Sprite* panSeasoning = pan.beneath().growingLayer("cb1_pan_seasoning.png");
    Sprite* panChickPeas = pan.beneath().growingLayer("cb1_pan_chick_peas1.png");
    // The same sprite goes to EffectMove, to the stove's stills and to the lid step as the cooked
    // layer.
    Sprite* panCookedPeas = pan.beneath().fadingLayer("cb1_pan_chick_peas2.png");
    EffectMove(*panCookedPeas);

    setStoveRoutine({.locksTouches = true, .endsAtPan = true, .stills = {panCookedPeas}});
    // The jug and the chick peas share the upper spot, and the yellow bowl between them takes the
    // lower one.
    cook({
        {.item = pantry.jug(kUpperSpot),
         .voice = "add water.mp3",
         .into = panWater,
         .arrives = Arrival::withNext},
        {.item = pantry.yellowBowl(kLowerSpot, "cb1_yellow_seasoning.png", "cb1_seasoning.png"),
         .voice = "add bay leaves cardamom cinnamons.mp3",
         .into = panSeasoning},
        {.item = pantry.blueBowl(kUpperSpot, "cb1_blue_chick_peas.png", "cb1_chick_peas.png"),
         .voice = "add soaked chick peas.mp3",
         .into = panChickPeas,
         .arrives = Arrival::alone},
        lidStep(*this, {.raw = {panSeasoning, panChickPeas}, .cooked = {panCookedPeas}}),
    });
}

}  // namespace tiffin
