/*
 * Builds a pan with oil and three spices, then gives cook() four pours and a stir. The oil layer
 * is the shared centre: the bubbles are attached to it, the Mixture uses it as its base and the
 * stove routine as its still.
 */
#include "game/dishes/idli_sambar/IdliSamBarScreen4.h"

#include "game/kitchen/MoveCountedStir.h"

namespace tiffin {

IdliSamBarScreen4::IdliSamBarScreen4() : BowlStepScreen({.step = 4}) {
    addSprites();
}

void IdliSamBarScreen4::addSprites() {
    const Vessel pan = addStoveAndPan();
    Sprite* oilLayer = pan.growingLayer("is4_pan_oil.png");
    Sprite* mustardLayer = pan.fadingLayer("is4_pan_musturd_seed.png");
    Sprite* chilliLayer = pan.growingLayer("is4_pan_dry_chilli.png");
    Sprite* curryLeavesLayer = pan.growingLayer("is4_pan_curry_leaves.png");
    // The bubbles are restarted when the mustard seed step, the one after the oil, starts, and
    // stopped when the stir blends.
    ParticleSystem* sizzleParticle = addOilBubbles(*oilLayer, 0.4f);

    const Mixture tempering{oilLayer,
                            {mustardLayer, chilliLayer, curryLeavesLayer},
                            {{5, "is4_pan_ani1.png"}, {130, "is4_pan_ani2.png"}, {250, "is4_pan_ani3.png"}}};

    setStoveRoutine({.stills = {oilLayer}});
    // Callbacks in this list capture by value, since they may run when the locals of addSprites()
    // no longer exist.
    cook({
        {.item = pantry.oilBottle(), .voice = "add oil.mp3", .into = oilLayer, .arrives = Arrival::withNext},
        {.item = pantry.shaker(kCornerSpot, kMustardSeed),
         .voice = "add musturd seed.mp3",
         .into = mustardLayer,
         .onStart = [=] { sizzleParticle->restart(); }},
        {.item = pantry.blueBowl(kUpperSpot, "id4_blue_chilli.png", "is4_dry_chilli.png"),
         .voice = "add drid chilli.mp3",
         .into = chilliLayer,
         .arrives = Arrival::withNext},
        {.item = pantry.yellowBowl(kLowerSpot, "mv2_yellow_curry_leaves.png", "is4_curry_leaves.png"),
         .voice = "add curry leaves.mp3",
         .into = curryLeavesLayer},
        stirStep(*this, {.mixture = tempering,
                         .voice = "fry it.mp3",
                         .onRelease = MoveCountedStir::OnRelease::changeNothing,
                         .onBlend = [=] { sizzleParticle->stop(); }}),
    });
}

}  // namespace tiffin
