/*
 * Cooks a filling in a frying pan from a list of steps: stove on, oil, seven ingredients, stir,
 * stove off. addSprites() creates the layers and the oil's bubbles first, since the steps refer to
 * both. The bubbles link several steps: they hang on the oil layer, restart when the mustard step
 * starts and are handed to the stir.
 */
#include "game/dishes/vada_pav/VadaPav_L4.h"

#include "game/kitchen/TickCountedStir.h"

namespace tiffin {

VadaPav_L4::VadaPav_L4() : ToolStepScreen({.step = 4}) {
    addSprites();
}

void VadaPav_L4::addSprites() {
    const Vessel pan = addStoveAndFryingPan();
    Sprite* oilLayer = pan.growingLayer("vp4_pan_oil.png");
    Sprite* mustardLayer = pan.fadingLayer("vp4_pan_musturd_seed.png");
    Sprite* curryLeavesLayer = pan.growingLayer("vp4_pan_curry_leaves.png");
    Sprite* pasteLayer = pan.growingLayer("vp4_pan_ginger_paste.png");
    Sprite* potatoLayer = pan.growingLayer("vp4_pan_mashed_potato.png");
    // The lemon juice borrows the oil's picture but needs a sprite of its own, because it is
    // filled in a later step and belongs to the mixture, while the oil layer is thinned
    // separately.
    Sprite* lemonLayer = pan.growingLayer("vp4_pan_oil.png");
    Sprite* turmericLayer = pan.fadingLayer("vp4_pan_turmeric_powder.png");
    Sprite* saltLayer = pan.fadingLayer("vp4_pan_salt.png");
    Sprite* mixLayer = pan.fadingLayer("vp4_pan_ani1.png");
    ParticleSystem* sizzleParticle = addOilBubbles(*oilLayer);

    // The oil layer is left out on purpose of the layers to be mixed: the stir's onTick thins it
    // instead.
    const Mixture filling{
        mixLayer,
        {mustardLayer, curryLeavesLayer, pasteLayer, potatoLayer, lemonLayer, turmericLayer, saltLayer},
        {{8, "vp4_pan_ani2.png"}, {15, "vp4_pan_ani3.png"}}};
    // The step is built outside the list so that its item can be changed. The change has to come
    // before cook(), because the list takes a copy of the step.
    ToolStep addOil = oilStep(oilLayer);
    addOil.item.heldZ = 18;  // above the shaker that waits beside it

    // The callbacks capture with [=], which copies the sprite and particle pointers. They run
    // after addSprites() has returned, when references to its local variables would dangle.
    cook({
        stoveOnStep(),
        addOil,
        {.item = pantry.shaker({800, 160}, kMustardSeed),
         .voice = "add musturd seed.mp3",
         .into = mustardLayer,
         .hint = {815, 450},
         .onStart = [=] { sizzleParticle->restart(); }},
        {.item = pantry.yellowBowl(kUpperSpot, "mv4_yellow_curry_leaves.png", "vp4_curry_leaves.png"),
         .voice = "add curry leaves.mp3",
         .into = curryLeavesLayer,
         .hint = kOverUpperBowl,
         .arrives = Arrival::withNext,
         .nextAfter = 0.5f},
        {.item =
             pantry.blueBowl(kCornerSpot, "vp4_blue_ginger_chilli_paste.png", "vp4_ginger_chilli_paste.png"),
         .voice = "add ginger chilli paste.mp3",
         .into = pasteLayer,
         .hint = kOverLowerBowl},
        {.item = pantry.yellowBowl(kUpperSpot, "vp4_yellow_mashed_potato.png", "vp4_mashed_potato.png"),
         .voice = "add mashed potato.mp3",
         .into = potatoLayer,
         .hint = kOverUpperBowl,
         .arrives = Arrival::withNext},
        {.item = pantry.blueBowl(kCornerSpot, "vp4_blue_lemon_juice.png", "vp4_lemon_juice.png"),
         .voice = "add lemon juice.mp3",
         .into = lemonLayer,
         .hint = kOverLowerBowl},
        upperShakerStep(kTurmericPowder, "add turmeric powder.mp3", turmericLayer, {460, 600}),
        lowerShakerStep(kSalt, "add salt.mp3", saltLayer, {480, 630}),
        stirStep(*this,
                 {.mixture = filling, .bubbles = sizzleParticle, .onTick = [=] { thinOut(*oilLayer); }}),
        stoveOffStep(mixLayer),
    });
}

}  // namespace tiffin
