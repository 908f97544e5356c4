/*
 * Cooks the sambar in one pan through a single list given to cook(): eleven pours and a stir for
 * the vegetables, a lid step, then three more pours and a second stir. The layers are made first
 * because the steps, the two Mixtures and the stove routine all refer to them. panOnion ties the
 * two halves together: it is a pour target, the base of both Mixtures and the still of the stove
 * routine.
 */
#include "game/dishes/idli_sambar/IdliSamBarScreen3.h"

#include "game/kitchen/LidTimer.h"
#include "game/kitchen/MoveCountedStir.h"

namespace tiffin {

IdliSamBarScreen3::IdliSamBarScreen3() : BowlStepScreen({.step = 3}) {
    addSprites();
}

void IdliSamBarScreen3::addSprites() {
    const Vessel pan = addStoveAndPan();
    Sprite* panTamarind = pan.growingLayer("is3_pan_tamrind.png");
    Sprite* panJaggery = pan.growingLayer("is3_pan_jaggery.png");
    Sprite* panChilli = pan.growingLayer("is3_pan_chilli.png");
    Sprite* panCurryLeaves = pan.growingLayer("is3_pan_curry_leaves.png");
    Sprite* panOnion = pan.growingLayer("is3_pan_onion.png");
    Sprite* panFrenchBeans = pan.growingLayer("is3_pan_french_beans.png");
    Sprite* panDrumstick = pan.growingLayer("is3_pan_drum_stick.png");
    Sprite* panCarrot = pan.growingLayer("is3_pan_carrot.png");
    Sprite* panTomato = pan.growingLayer("is3_pan_tomato.png");
    Sprite* panSalt = pan.fadingLayer("is3_pan_salt.png");
    Sprite* panTurmeric = pan.fadingLayer("is3_pan_turmeric_powder.png");
    // The lid step takes this layer as its cooked look, and the second stir sets its opacity to 0
    // when it blends. It is the only layer here that is in neither Mixture, so it needs that
    // callback of its own.
    Sprite* panCooked = pan.fadingLayer("is3_pan_ani4.png");
    Sprite* panLentils = pan.growingLayer("is3_cooked_dal.png");
    Sprite* panSambarMasala = pan.fadingLayer("is3_pan_sambar_masala.png");
    Sprite* panWater = pan.growingLayer("is3_pan_water.png");

    // Onion is the base and the other ten layers of the first half are the parts. A new ingredient
    // poured before the first stir belongs in this list as well as in a step.
    const Mixture vegetables{panOnion,
                             {panTamarind, panJaggery, panChilli, panCurryLeaves, panFrenchBeans,
                              panDrumstick, panCarrot, panTomato, panSalt, panTurmeric},
                             {{5, "is3_pan_ani1.png"}, {130, "is3_pan_ani2.png"}, {250, "is3_pan_ani3.png"}}};
    // The base is panOnion again, not one of the new layers, so the second stir carries on with
    // the sprite the first one worked on. It has four pictures, against three before.
    const Mixture sambar{panOnion,
                         {panLentils, panSambarMasala, panWater},
                         {{5, "is3_pan_ani5.png"},
                          {130, "is3_pan_ani6.png"},
                          {180, "is3_pan_ani7.png"},
                          {250, "is3_pan_ani8.png"}}};
    // Shared by the three shakers: salt, turmeric and sambar masala.
    constexpr Vec2 kShakeAt{460, 670};
    constexpr auto kKeepPulsing = MoveCountedStir::OnRelease::keepPulsing;

    setStoveRoutine({.locksTouches = true, .stills = {panOnion}});
    // Items marked withNext stand at the upper spot and the item after them at the lower one, so a
    // pair never shares a spot. Turmeric and water arrive alone, each just before a stir. Salt and
    // sambar masala, the shakers that come second in a pair, set their own prompt delay of 3. The
    // onBlend callback copies the panCooked pointer, because the local variable is gone once
    // addSprites() returns.
    cook({
        {.item =
             pantry.yellowBowl(kUpperSpot, "is3_yellow_tamarinf_extract.png", "is3_pan_tamarind_extract.png"),
         .voice = "add tamarind extract.mp3",
         .into = panTamarind,
         .arrives = Arrival::withNext},
        {.item = pantry.blueBowl(kLowerSpot, "is3_blue_jaggery.png", "is3_jaggery.png"),
         .voice = "add jaggery.mp3",
         .into = panJaggery},
        {.item = pantry.yellowBowl(kUpperSpot, "is3_yellow_chilli.png", "is3_chilli.png"),
         .voice = "add chilli.mp3",
         .into = panChilli,
         .arrives = Arrival::withNext},
        {.item = pantry.blueBowl(kLowerSpot, "is3_blue_curry_leaves.png", "is3_curry_leaves.png"),
         .voice = "add curry leaves.mp3",
         .into = panCurryLeaves},
        {.item = pantry.yellowBowl(kUpperSpot, "is3_yellow_onion.png", "is3_onion.png"),
         .voice = "add chopped onion.mp3",
         .into = panOnion,
         .arrives = Arrival::withNext},
        {.item = pantry.blueBowl(kLowerSpot, "is3_blue_french_beans.png", "is3_french_beans.png"),
         .voice = "add chopped french beans.mp3",
         .into = panFrenchBeans},
        {.item = pantry.yellowBowl(kUpperSpot, "is3_yellow_drum_stick.png", "is3_drum_stick.png"),
         .voice = "add drumstick.mp3",
         .into = panDrumstick,
         .arrives = Arrival::withNext},
        {.item = pantry.blueBowl(kLowerSpot, "is3_blue_carrot.png", "is3_carrot.png"),
         .voice = "add chopped carrot.mp3",
         .into = panCarrot},
        {.item = pantry.yellowBowl(kUpperSpot, "is3_yellow_tomato.png", "is3_tomato.png"),
         .voice = "add chopped tomato.mp3",
         .into = panTomato,
         .arrives = Arrival::withNext},
        {.item = pantry.shaker(kLowerSpot, kSalt),
         .voice = "add salt.mp3",
         .into = panSalt,
         .pourAt = kShakeAt,
         .prompt = {.after = 3}},
        {.item = pantry.shaker(kUpperSpot, kTurmericPowder),
         .voice = "add turmeric powder.mp3",
         .into = panTurmeric,
         .arrives = Arrival::alone,
         .pourAt = kShakeAt},
        stirStep(*this, {.mixture = vegetables, .onRelease = kKeepPulsing}),

        lidStep(*this, {.cooked = {panCooked}, .spot = kLowerSpot}),

        {.item = pantry.blueBowl(kUpperSpot, "is3_blue_cooked_dal.png", "is3_cooked_dal.png"),
         .voice = "add boiled tuwer lentils.mp3",
         .into = panLentils,
         .arrives = Arrival::withNext},
        {.item = pantry.shaker(kLowerSpot, kSambarMasala),
         .voice = "add sambar masala.mp3",
         .into = panSambarMasala,
         .pourAt = kShakeAt,
         .prompt = {.after = 3}},
        {.item = pantry.jug(kUpperSpot),
         .voice = "add water.mp3",
         .into = panWater,
         .arrives = Arrival::alone},
        stirStep(
            *this,
            {.mixture = sambar, .onRelease = kKeepPulsing, .onBlend = [=] { panCooked->setOpacity(0); }}),
    });
}

}  // namespace tiffin
