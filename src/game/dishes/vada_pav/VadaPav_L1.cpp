/*
 * Builds a roasting sequence in a frying pan. addSprites() makes one layer for each ingredient and
 * one for the stirred look, joins them in a Mixture and gives cook() the whole run: stove on,
 * seven ingredients, stir, stove off. A step ties a container to the layer it fills, so the layers
 * must exist before the list is built.
 */
#include "game/dishes/vada_pav/VadaPav_L1.h"

#include "game/kitchen/TickCountedStir.h"

namespace tiffin {

VadaPav_L1::VadaPav_L1() : ToolStepScreen({.step = 1, .interstitial = false}) {
    addSprites();
}

void VadaPav_L1::addSprites() {
    const Vessel pan = addStoveAndFryingPan();
    Sprite* garlicLayer = pan.growingLayer("vp1_pan_garlic.png");
    Sprite* peanutLayer = pan.growingLayer("vp_pan_peanut.png");
    Sprite* coconutLayer = pan.growingLayer("vp1_coconut.png");
    Sprite* chilliLayer = pan.growingLayer("vp1_pan_dry_chilli.png");
    Sprite* corianderLayer = pan.fadingLayer("vp_pan_coriander_seed.png");
    Sprite* cuminLayer = pan.fadingLayer("vp_pan_cumin_seed.png");
    Sprite* sesameLayer = pan.fadingLayer("vp_pan_sesame_seed.png");
    Sprite* mixLayer = pan.fadingLayer("vp1_pan_ani1.png");

    // The seven layers that the stir replaces with mixLayer, whose picture then changes at counts
    // 8 and 15. An ingredient added to the steps below belongs in this list too, or the stir will
    // not know of its layer.
    const Mixture roasted{
        mixLayer,
        {garlicLayer, peanutLayer, coconutLayer, chilliLayer, corianderLayer, cuminLayer, sesameLayer},
        {{8, "vp1_pan_ani2.png"}, {15, "vp1_pan_ani3.png"}}};

    // Containers come in pairs that use two different spots, the first of a pair being marked
    // withNext. The sesame shaker is the odd one out: the stir follows it, so it is marked as
    // arriving alone.
    cook({
        stoveOnStep(),
        {.item = pantry.blueBowl(kUpperSpot, "vp1_blue_garlic.png", "vp1_garlic.png"),
         .voice = "add garlic cloves.mp3",
         .into = garlicLayer,
         .hint = kOverUpperBowl,
         .arrives = Arrival::withNext,
         .nextAfter = 0.5f},
        {.item = pantry.yellowBowl(kCornerSpot, "vp1_yellow_peanut.png", "vp1_peanut.png"),
         .voice = "add peanut.mp3",
         .into = peanutLayer,
         .hint = kOverLowerBowl},
        {.item = pantry.blueBowl(kUpperSpot, "vp1_blue_coconut.png", "vp1_coconut.png"),
         .voice = "add chopped dry coconut.mp3",
         .into = coconutLayer,
         .hint = kOverUpperBowl,
         .arrives = Arrival::withNext},
        {.item = pantry.yellowBowl(kCornerSpot, "vp1_yellow_dry_chilli.png", "vp1_dry_chilli.png"),
         .voice = "add dry red chilli.mp3",
         .into = chilliLayer,
         .hint = kOverLowerBowl},
        upperShakerStep(kCorianderSeed, "add coriander seed.mp3", corianderLayer, {460, 630}),
        lowerShakerStep(kCuminSeed, "add cumin seed.mp3", cuminLayer, {460, 600}),
        upperShakerStep(kSesameSeed, "add sesame seed.mp3", sesameLayer, {480, 630}, Arrival::alone),
        stirStep(*this, {.mixture = roasted, .jumpsToFinger = false}),
        stoveOffStep(mixLayer),
    });
}

}  // namespace tiffin
