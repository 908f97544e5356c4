/*
 * Builds one pan screen by creating the layer sprites first and then handing cook() a single list
 * of steps that points at them. The bubble particle ties two steps together: the ginger garlic
 * step restarts it, and the stir step receives the same pointer. The stir works on a Mixture whose
 * ingredient layers were the targets of the three bowl steps before it.
 */
#include "game/dishes/kadai_paneer/Kadai_Paneer_L2.h"

#include "game/kitchen/TickCountedStir.h"

namespace tiffin {

Kadai_Paneer_L2::Kadai_Paneer_L2() : ToolStepScreen({.step = 2}) {
    pantry.style.tagOnTop = true;
    addSprites();
}

void Kadai_Paneer_L2::addSprites() {
    const Vessel pan = addStoveAndKadai();
    Sprite* oilLayer = pan.growingLayer("kp2_pan_oil.png");
    Sprite* gingerGarlicLayer = pan.growingLayer("kp2_pan_garlic_ginger.png");
    Sprite* onionLayer = pan.growingLayer("kp2_pan_onion.png");
    Sprite* tomatoLayer = pan.growingLayer("kp2_pan_tomato.png");
    Sprite* mixLayer = pan.fadingLayer("kp2_pan_ani1.png");
    ParticleSystem* fryParticle = addOilBubbles(*oilLayer);

    // The oil is left out of the ingredient list; the stir's onContact callback thins it instead.
    // The pictures are keyed by rising counts, 5, 11 and 15.
    const Mixture masala{mixLayer,
                         {gingerGarlicLayer, onionLayer, tomatoLayer},
                         {{5, "kp2_pan_ani2.png"}, {11, "kp2_pan_ani3.png"}, {15, "kp2_pan_ani4.png"}}};

    cook({
        stoveOnStep(),
        oilStep(oilLayer),
        {.item = pantry.blueBowl(kCornerSpot, "kp2_blue_garlic_ginger.png", "kp2_garlic_ginger.png"),
         .voice = "add garlic_ chopped ginger.mp3",
         .into = gingerGarlicLayer,
         .hint = {815, 430},
         .onStart = [=] { fryParticle->restart(); }},
        {.item = pantry.yellowBowl(kUpperSpot, "kp2_yellow_onion.png", "kp1_onion.png"),
         .voice = "add chopped onion.mp3",
         .into = onionLayer,
         .hint = kOverUpperBowl,
         .arrives = Arrival::withNext},
        {.item = pantry.blueBowl(kLowerSpot, "kp2_blue_tomato.png", "kp2_tomato.png"),
         .voice = "add chopped tomato.mp3",
         .into = tomatoLayer,
         .hint = kOverLowerBowl},
        stirStep(*this,
                 {.mixture = masala, .bubbles = fryParticle, .onContact = [=] { thinOut(*oilLayer); }}),
        stoveOffStep(mixLayer),
    });
}

}  // namespace tiffin
