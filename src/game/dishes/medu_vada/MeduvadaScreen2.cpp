/*
 * Builds a bowl screen with seven pours followed by one stir, and no stove. The pours alternate
 * between an upper and a lower spot; the first of each pair is marked to arrive with the next, and
 * the salt, left without a partner, arrives alone. The layers the pours fill are the same ones the
 * stir's mixture lists as ingredients.
 */
#include "game/dishes/medu_vada/MeduvadaScreen2.h"

#include "game/kitchen/MoveCountedStir.h"

namespace tiffin {

MeduvadaScreen2::MeduvadaScreen2() : BowlStepScreen({.step = 2}) {
    addSprites();
}

void MeduvadaScreen2::addSprites() {
    const Vessel bowl = addVessel("bowl.png");
    // Added with layer(), unlike the growing and fading ones below, because no step pours it: the
    // batter is there from the start and serves as the stir's base.
    Sprite* batter = bowl.layer("mv2_bowl_batter.png");
    Sprite* riceFlourLayer = bowl.growingLayer("mv2_bowl_rice_flour.png");
    Sprite* gingerPasteLayer = bowl.growingLayer("mv2_bowl_paste.png", Vec2{192, 260});
    Sprite* chilliLayer = bowl.growingLayer("mv2_bowl_chopped_chilli.png");
    Sprite* corianderLayer = bowl.growingLayer("mv2_bowl_coriander.png");
    Sprite* curryLeavesLayer = bowl.growingLayer("mv2_bowl_curry_leaves.png");
    Sprite* coconutLayer = bowl.growingLayer("mv2_bowl_coconut.png");
    Sprite* saltLayer = bowl.fadingLayer("mv2_bowl_salt.png");

    // The pictures are keyed by rising counts with uneven gaps: 205 counts from the first to the
    // second, then 70 to the third.
    const Mixture seasoned{
        batter,
        {riceFlourLayer, gingerPasteLayer, chilliLayer, corianderLayer, curryLeavesLayer, coconutLayer,
         saltLayer},
        {{5, "mv2_bowl_ani1.png"}, {210, "mv2_bowl_ani2.png"}, {280, "mv2_bowl_ani3.png"}}};

    // Runs before cook(), so touch is already off when the first items are set up.
    TouchStatus(false);
    cook({
        {.item = pantry.packet(kUpperSpot, "rice_flour_1N.png", kLargePacketSpout),
         .voice = "add rice flour.mp3",
         .into = riceFlourLayer,
         .arrives = Arrival::withNext,
         .pourAt = Vec2{464, 515},
         .dropArea = kWideDropArea},
        {.item = pantry.blueBowl(kLowerSpot, "mv2_blue_ginger_paste.png", "cb3_ginger_garlic_paste.png"),
         .voice = "add ginger paste.mp3",
         .into = gingerPasteLayer},
        {.item = pantry.yellowBowl(kUpperSpot, "mv2_yellow_chilli.png", "mv2_bowl_chilli.png"),
         .voice = "add chopped chilli.mp3",
         .into = chilliLayer,
         .arrives = Arrival::withNext},
        {.item = pantry.blueBowl(kLowerSpot, "mv2_blue_coriander.png", "mv2_coriander.png"),
         .voice = "add chopped coriander.mp3",
         .into = corianderLayer},
        {.item = pantry.yellowBowl(kUpperSpot, "mv2_yellow_curry_leaves.png", "mv2_curry_leaves.png"),
         .voice = "add curry leaves.mp3",
         .into = curryLeavesLayer,
         .arrives = Arrival::withNext},
        {.item = pantry.blueBowl(kLowerSpot, "mv2_blue_coconut.png", "mv2_coconut.png"),
         .voice = "add chopped dry coconut.mp3",
         .into = coconutLayer},
        {.item = pantry.shaker(kUpperSpot, kSalt),
         .voice = "add salt.mp3",
         .into = saltLayer,
         .arrives = Arrival::alone,
         .pourAt = Vec2{500, 670}},
        stirStep(*this, {.mixture = seasoned,
                         .followBox = kMixingBowlFollowBox,
                         .area = kMixingBowlStirArea,
                         .simmers = false}),
    });
}

}  // namespace tiffin
