/*
 * Fries onion and pepper in a list for cook() that opens with the stove-on step and closes with
 * the stove-off step, with the oil, two bowls and a stir between them.
 */
#include "game/dishes/kadai_paneer/Kadai_Paneer_L1.h"

#include "game/kitchen/TickCountedStir.h"

namespace tiffin {

Kadai_Paneer_L1::Kadai_Paneer_L1() : ToolStepScreen({.step = 1, .interstitial = false}) {
    // Set before addSprites(), because that is where the pantry is asked for its items.
    pantry.style.tagOnTop = true;
    addSprites();
}

void Kadai_Paneer_L1::addSprites() {
    const Vessel pan = addStoveAndKadai();
    Sprite* oilLayer = pan.growingLayer("kp4_pan_oil.png");
    Sprite* onionLayer = pan.growingLayer("kp1_pan_onion.png");
    Sprite* pepperLayer = pan.growingLayer("kp1_pan_pepper.png");
    // No step pours into this layer; it is the base of the Mixture and the layer handed to the
    // stove-off step.
    Sprite* mixLayer = pan.fadingLayer("kp1_pan_ani1.png");
    ParticleSystem* fryParticle = addOilBubbles(*oilLayer);

    const Mixture fried{
        mixLayer, {onionLayer, pepperLayer}, {{8, "kp1_pan_ani2.png"}, {15, "kp1_pan_ani3.png"}}};

    // The oil isn't part of the Mixture, so the stir thins it out separately through onContact.
    cook({
        stoveOnStep(),
        oilStep(oilLayer),
        {.item = pantry.blueBowl(kCornerSpot, "kp1_blue_onion.png", "kp1_onion.png"),
         .voice = "add chopped onion.mp3",
         .into = onionLayer,
         .hint = {815, 430},
         .onStart = [=] { fryParticle->restart(); }},
        {.item = pantry.yellowBowl({700, 250}, "kp1_yellow_pepper.png", "kp1_pepper.png"),
         .voice = "add chopped green pepper.mp3",
         .into = pepperLayer,
         .hint = {748, 547},
         .arrives = Arrival::alone},
        stirStep(*this, {.mixture = fried, .bubbles = fryParticle, .onContact = [=] { thinOut(*oilLayer); }}),
        stoveOffStep(mixLayer),
    });
}

}  // namespace tiffin
