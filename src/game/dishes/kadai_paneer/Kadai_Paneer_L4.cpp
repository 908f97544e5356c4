/*
 * Sets up a pan screen where the frying runs on a timer started by the paneer's pour, with no stir
 * step. The timer, not the step list, moves the screen on to turning the stove off.
 */
#include "game/dishes/kadai_paneer/Kadai_Paneer_L4.h"

namespace tiffin {

Kadai_Paneer_L4::Kadai_Paneer_L4() : ToolStepScreen({.step = 4}) {
    pantry.style.tagOnTop = true;
    arrivalSeconds = 3;
    addSprites();
}

void Kadai_Paneer_L4::addSprites() {
    const Vessel pan = addStoveAndFryingPan();
    Sprite* oilLayer = pan.growingLayer("kp4_pan_oil.png");
    Sprite* rawPaneerLayer = pan.growingLayer("kp4_pan_paneer1.png");
    Sprite* friedPaneerLayer = addCookedLook(*rawPaneerLayer, "kp4_pan_paneer2.png");
    ParticleSystem* fryParticle = addOilBubbles(*oilLayer);

    const auto startFrying = [=] {
        audio().loop("fry_donut.mp3");
        friedPaneerLayer->run(fadeIn(6));
        oilLayer->run(fadeTo(7, 150));
    };
    const auto endFrying = [=] {
        audio().stopAllEffects();
        rawPaneerLayer->stopAllActions();
    };
    // Counted from the start of the pour, frying begins at 2.5 s and ends at 9.5 s, and
    // ToolEntry() runs at 9.6 s. The 6 s browning fade is over by 8.5 s. The step's nextAfter is
    // nullopt, so this call is what moves on.
    const auto fry = [=, this] {
        run(sequence(delay(2.5f), call(startFrying), delay(7), call(endFrying), delay(0.1f),
                     call([this] { ToolEntry(); })));
    };

    cook({
        stoveOnStep(3),
        oilStep(oilLayer),
        {.item = pantry.blueBowl(kCornerSpot, "kp4_blue_paneer.png", "kp4_paneer.png"),
         .voice = "add paneer.mp3",
         .into = rawPaneerLayer,
         .hint = {815, 430},
         .nextAfter = std::nullopt,
         .onStart = [=] { fryParticle->restart(); },
         .onPourStart = fry},
        stoveOffStep(rawPaneerLayer, [=] { fryParticle->stop(); }),
    });
}

}  // namespace tiffin
