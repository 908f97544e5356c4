/*
 * Fills a pan with three pours and then cooks it in a closing lid step, which takes the potato and
 * peas layers as raw and the boiled layer as cooked. The stove routine is set before cook() and
 * shares that boiled layer.
 */
#include "game/dishes/pav_bhaji/PavBhajiScreen1.h"

#include "game/kitchen/LidTimer.h"

namespace tiffin {

PavBhajiScreen1::PavBhajiScreen1() : BowlStepScreen({.step = 1, .interstitial = false}) {
    addSprites();
}

void PavBhajiScreen1::addSprites() {
    const Vessel pan = addStoveAndPan();
    Sprite* waterLayer = pan.growingLayer("cb1_pan_water.png");
    // Potato, peas and the boiled look go through beneath(), while the water layer is added to the
    // pan directly.
    Sprite* potatoLayer = pan.beneath().growingLayer("pb1_pan_potato.png");
    Sprite* peasLayer = pan.beneath().growingLayer("pb1_pan_peas.png");
    Sprite* boiledLayer = pan.beneath().fadingLayer("pb1_pan_boil_potato_peas.png");
    EffectMove(*boiledLayer);

    setStoveRoutine({.endsAtPan = true, .stills = {boiledLayer}});
    cook({
        {.item = pantry.jug(kUpperSpot),
         .voice = "add water.mp3",
         .into = waterLayer,
         .arrives = Arrival::withNext},
        {.item = pantry.blueBowl(kLowerSpot, "pb1_blue_potato.png", "pb1_potato.png"),
         .voice = "add chopped potato.mp3",
         .into = potatoLayer},
        {.item = pantry.yellowBowl(kUpperSpot, "pb1_yellow_peas.png", "pb1_peas.png"),
         .voice = "add peas.mp3",
         .into = peasLayer,
         .arrives = Arrival::alone},
        lidStep(*this, {.raw = {potatoLayer, peasLayer}, .cooked = {boiledLayer}}),
    });
}

}  // namespace tiffin
