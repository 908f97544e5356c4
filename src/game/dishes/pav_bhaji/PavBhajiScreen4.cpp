/*
 * Builds a pan screen in three rounds of pours, each ended by a stir, and closes with a lid step.
 * The tomato layer carries the dish from round to round: it is poured as an ingredient, then
 * serves as the base of all three mixtures, and is finally the raw layer for the lid step. Each
 * later round builds on the layer the stir before it worked on, so the order of the steps matters.
 */
#include "game/dishes/pav_bhaji/PavBhajiScreen4.h"

#include "game/kitchen/LidTimer.h"
#include "game/kitchen/MoveCountedStir.h"

namespace tiffin {

PavBhajiScreen4::PavBhajiScreen4() : BowlStepScreen({.step = 4}) {
    addSprites();
}

void PavBhajiScreen4::addSprites() {
    const Vessel pan = addStoveAndPan();
    // The butter has two looks. The pour fills this one, and melt() takes both when the onion step
    // starts.
    Sprite* butterLayer = pan.growingLayer("pb4_pan_butter1.png");
    Sprite* meltedButterLayer = pan.growingLayer("pb4_pan_butter2.png");
    Sprite* onionLayer = pan.growingLayer("pb4_pan_onion.png");
    Sprite* tomatoLayer = pan.growingLayer("cb3_pan_tomato.png");
    Sprite* pepperLayer = pan.growingLayer("pb4_pan_pepper.png");
    Sprite* chilliLayer = pan.fadingLayer("pb4_pan_chilli_powder.png");
    Sprite* saltLayer = pan.fadingLayer("pb4_pan_salt.png");
    Sprite* masalaLayer = pan.fadingLayer("pb4_pan_pav_bhaji_masala.png");
    Sprite* fenugreekLayer = pan.fadingLayer("pb4_dry_fenugreek_leaf.png");
    Sprite* gingerPasteLayer = pan.growingLayer("pb4_ginger_paste.png");
    Sprite* mashedPotatoLayer = pan.growingLayer("pb4_pan_boil_potato.png");
    Sprite* corianderLayer = pan.growingLayer("pb4_pan_coriander.png");
    Sprite* lemonLayer = pan.growingLayer("pb4_pan_lemon_juice.png");
    Sprite* waterLayer = pan.growingLayer("cb3_pan_water.png");
    // No step pours this one; it is handed to the lid step as the cooked look, with the tomato
    // layer as the raw one.
    Sprite* cookedLayer = pan.fadingLayer("pb4_pan_ani10.png");

    // The tomato layer is not among the ingredients because it is the base. Of the two butter
    // looks the melted one is listed, since the onion step has set the piece melting before this
    // stir is reached.
    const Mixture fried{tomatoLayer,
                        {meltedButterLayer, onionLayer, pepperLayer},
                        {{5, "pb4_pan_ani1.png"}, {130, "pb4_pan_ani2.png"}, {250, "pb4_pan_ani3.png"}}};
    // Keeps the first mixture's counts of 5, 130 and 250 but goes on to pictures 4 to 6, so the
    // pan's look carries on instead of starting over.
    const Mixture spiced{tomatoLayer,
                         {chilliLayer, masalaLayer, gingerPasteLayer, saltLayer, fenugreekLayer},
                         {{5, "pb4_pan_ani4.png"}, {130, "pb4_pan_ani5.png"}, {250, "pb4_pan_ani6.png"}}};
    // Last of the three, ending on picture 9; the lid step's cooked layer then shows picture 10.
    const Mixture bhaji{tomatoLayer,
                        {mashedPotatoLayer, corianderLayer, lemonLayer, waterLayer},
                        {{5, "pb4_pan_ani7.png"}, {130, "pb4_pan_ani8.png"}, {250, "pb4_pan_ani9.png"}}};
    // Passed to all three stirs, so they treat a release alike.
    constexpr auto kKeepPulsing = MoveCountedStir::OnRelease::keepPulsing;

    // Within a round, items come in upper and lower pairs; the ginger garlic paste is the fifth of
    // its round and arrives alone. The first stir gives its own area, and the other two leave it
    // at the default.
    cook({
        {.item = pantry.blueBowl(kUpperSpot, "kp5_blue_butter.png", "kp5_butter.png"),
         .voice = "add butter.mp3",
         .into = butterLayer,
         .arrives = Arrival::withNext},
        {.item = pantry.yellowBowl(kLowerSpot, "pb4_yellow_onin.png", "pb4_onion.png"),
         .voice = "add chopped onion.mp3",
         .into = onionLayer,
         .onStart = [=] { melt(*butterLayer, *meltedButterLayer, 1.5f); }},
        {.item = pantry.blueBowl(kUpperSpot, "pb4_blue_tomato.png", "cb3_tomato.png"),
         .voice = "add chopped tomato.mp3",
         .into = tomatoLayer,
         .arrives = Arrival::withNext},
        {.item = pantry.yellowBowl(kLowerSpot, "pb4_yellow_pepper.png", "pb4_pepper.png"),
         .voice = "add chopped pepper.mp3",
         .into = pepperLayer},
        stirStep(*this, {.mixture = fried, .onRelease = kKeepPulsing, .area = {179, 286, 250, 250}}),

        {.item = pantry.shaker(kUpperSpot, kChilliPowder),
         .voice = "add chilli powder.mp3",
         .into = chilliLayer,
         .arrives = Arrival::withNext,
         .pourAt = Vec2{460, 600}},
        {.item = pantry.shaker(kLowerSpot, kSalt),
         .voice = "add salt.mp3",
         .into = saltLayer,
         .pourAt = Vec2{460, 670}},
        {.item = pantry.shaker(kUpperSpot, kPavBhajiMasala),
         .voice = "add pav bhaji masala.mp3",
         .into = masalaLayer,
         .arrives = Arrival::withNext},
        {.item = pantry.shaker(kLowerSpot, kFenugreekLeaves),
         .voice = "add dry fenugreek leaves.mp3",
         .into = fenugreekLayer,
         .pourAt = Vec2{480, 670}},
        {.item = pantry.blueBowl(kUpperSpot, "cb3_blue_ginger_garlic_paste.png", "pb4_ginger_paste.png"),
         .voice = "add ginger garlic paste.mp3",
         .into = gingerPasteLayer,
         .arrives = Arrival::alone},
        stirStep(*this, {.mixture = spiced, .onRelease = kKeepPulsing}),

        {.item = pantry.blueBowl(kUpperSpot, "pb4_blue_boil_potato.png", "pb4_mashed_potato.png"),
         .voice = "add mashed potatoes_ peas.mp3",
         .into = mashedPotatoLayer,
         .arrives = Arrival::withNext},
        {.item = pantry.yellowBowl(kLowerSpot, "pb4_yellow_coriander.png", "pb4_coriander.png"),
         .voice = "add chopped coriander.mp3",
         .into = corianderLayer},
        {.item = pantry.blueBowl(kUpperSpot, "pb4_blue_lemon_juice.png", "pb4_lemon_juice.png"),
         .voice = "add lemon juice.mp3",
         .into = lemonLayer,
         .arrives = Arrival::withNext},
        {.item = pantry.jug(kLowerSpot), .voice = "add water.mp3", .into = waterLayer},
        stirStep(*this, {.mixture = bhaji, .onRelease = kKeepPulsing}),

        lidStep(*this, {.raw = {tomatoLayer}, .cooked = {cookedLayer}}),
    });
}

}  // namespace tiffin
