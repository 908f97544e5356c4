/*
 * Cooks in three rounds, each a run of pours that ends in a stir. Every ingredient has a layer in
 * the pan, which its pour fills, and every round has a Mixture that lists the layers for its stir.
 * A layer is therefore named twice, and both places must agree: one poured in a round but absent
 * from its Mixture would be unknown to that stir. The oil is poured once and heads all three
 * Mixtures.
 */
#include "game/dishes/chhole_bhature/ChholeBhatureScreen3.h"

#include "game/kitchen/MoveCountedStir.h"

namespace tiffin {

ChholeBhatureScreen3::ChholeBhatureScreen3() : BowlStepScreen({.step = 3}) {
    addSprites();
}

void ChholeBhatureScreen3::addSprites() {
    const Vessel pan = addStoveAndPan();
    // The layers are made in the order in which the steps below pour them, from the oil to the
    // water.
    Sprite* oilLayer = pan.growingLayer("cb3_pan_oil.png");
    Sprite* seasoningLayer = pan.growingLayer("cb3_pan_seasoning.png");
    Sprite* cuminSeedLayer = pan.fadingLayer("cb3_pan_cumin_seed.png");
    Sprite* onionLayer = pan.growingLayer("cb3_pan_onion.png");
    Sprite* tomatoLayer = pan.growingLayer("cb3_pan_tomato.png");
    Sprite* gingerGarlicLayer = pan.growingLayer("cb3_ginger_garlic_paste.png");
    Sprite* chilliLayer = pan.fadingLayer("cb3_pan_chilli_powder.png");
    Sprite* turmericLayer = pan.fadingLayer("cb3_pan_turmeric_powder.png");
    Sprite* corianderLayer = pan.fadingLayer("cb3_coriander_powder.png");
    Sprite* cuminPowderLayer = pan.fadingLayer("cb3_cumin_powder.png");
    Sprite* dryMangoLayer = pan.fadingLayer("cb3_dry_mango_powder.png");
    Sprite* hotSpicesLayer = pan.fadingLayer("cb3_hot_spices.png");
    Sprite* saltLayer = pan.fadingLayer("cb3_salt.png");
    Sprite* chickPeaLayer = pan.growingLayer("cb3_pan_chick_peas.png");
    Sprite* waterLayer = pan.growingLayer("cb3_pan_water.png");
    ParticleSystem* fryParticle = addOilBubbles(*oilLayer);

    // Copies the pointer, because the steps keep this function and may call it when the locals
    // here are gone. The seasoning and the onion both start with it.
    const auto sizzle = [=] { fryParticle->restart(); };
    // The bubbles are hidden as well as stopped. Both pours that restart them come before the stir
    // that calls this, so the opacity need not be set back.
    const auto stopSizzling = [=] {
        fryParticle->setOpacity(0);
        fryParticle->stop();
    };
    // The five layers poured on the oil before the first stir. Their order here matches the pours.
    const Mixture fried{oilLayer,
                        {seasoningLayer, cuminSeedLayer, onionLayer, tomatoLayer, gingerGarlicLayer},
                        {{5, "cb3_pan_ani1.png"}, {130, "cb3_pan_ani2.png"}, {250, "cb3_pan_ani3.png"}}};
    // The seven powders of the second round. The pictures carry on from the first stir, which
    // ended at ani3, and the last round goes on from ani8.
    const Mixture spiced{oilLayer,
                         {chilliLayer, turmericLayer, corianderLayer, cuminPowderLayer, dryMangoLayer,
                          hotSpicesLayer, saltLayer},
                         {{5, "cb3_pan_ani4.png"},
                          {130, "cb3_pan_ani5.png"},
                          {200, "cb3_pan_ani6.png"},
                          {250, "cb3_pan_ani7.png"}}};
    // Lists only what the third round adds; the layers of the earlier rounds belong to their own
    // stirs.
    const Mixture chhole{oilLayer,
                         {chickPeaLayer, waterLayer},
                         {{5, "cb3_pan_ani8.png"},
                          {130, "cb3_pan_ani9.png"},
                          {200, "cb3_pan_ani10.png"},
                          {250, "cb3_pan_ani11.png"}}};

    // Unlike the first screen, this one sets neither `locksTouches` nor `endsAtPan`, so both keep
    // their defaults.
    setStoveRoutine({.stills = {oilLayer}});
    // The order of the steps is the recipe. Pours marked `withNext` are paired with the one after,
    // and the two in a pair stand at different spots: chilli powder at the upper, turmeric at the
    // lower. The second round has seven pours, so salt is left over after three pairs and is
    // marked `alone`. Each shaker at the lower spot names its own `pourAt`, as does the salt. Only
    // the second stir sets a `followBox`, and only the first has a voice and something to do on
    // blending.
    cook({
        {.item = pantry.oilBottle(), .voice = "add oil.mp3", .into = oilLayer, .arrives = Arrival::withNext},
        {.item = pantry.blueBowl(kCornerSpot, "cb3_blue_seasoning.png", "cb_seasoning.png"),
         .voice = "add bay leaves _cinnemon.mp3",
         .into = seasoningLayer,
         .onStart = sizzle},
        {.item = pantry.shaker(kUpperSpot, kCuminSeed),
         .voice = "add cumin seed.mp3",
         .into = cuminSeedLayer,
         .arrives = Arrival::withNext},
        {.item = pantry.blueBowl(kLowerSpot, "cb3_blue_onion.png", "cb3_onion.png"),
         .voice = "add chopped onion.mp3",
         .into = onionLayer,
         .onStart = sizzle},
        {.item = pantry.yellowBowl(kUpperSpot, "cb3_yellow_tomato.png", "cb3_tomato.png"),
         .voice = "add chopped tomato.mp3",
         .into = tomatoLayer,
         .arrives = Arrival::withNext},
        {.item =
             pantry.blueBowl(kLowerSpot, "cb3_blue_ginger_garlic_paste.png", "cb3_ginger_garlic_paste.png"),
         .voice = "add ginger garlic paste.mp3",
         .into = gingerGarlicLayer},
        stirStep(*this, {.mixture = fried, .voice = "fry it.mp3", .onBlend = stopSizzling}),

        {.item = pantry.shaker(kUpperSpot, kChilliPowder),
         .voice = "add chilli powder.mp3",
         .into = chilliLayer,
         .arrives = Arrival::withNext},
        {.item = pantry.shaker(kLowerSpot, kTurmericPowder),
         .voice = "add turmeric powder.mp3",
         .into = turmericLayer,
         .pourAt = Vec2{490, 630}},
        {.item = pantry.shaker(kUpperSpot, kCorianderPowder),
         .voice = "add coriander powder.mp3",
         .into = corianderLayer,
         .arrives = Arrival::withNext},
        {.item = pantry.shaker(kLowerSpot, kCuminPowder),
         .voice = "add cumin powder.mp3",
         .into = cuminPowderLayer,
         .pourAt = Vec2{430, 670}},
        {.item = pantry.shaker(kUpperSpot, kDryMangoPowder),
         .voice = "add dry mango powder.mp3",
         .into = dryMangoLayer,
         .arrives = Arrival::withNext},
        {.item = pantry.shaker(kLowerSpot, kHotSpices),
         .voice = "add hot spices.mp3",
         .into = hotSpicesLayer,
         .pourAt = Vec2{490, 670}},
        {.item = pantry.shaker(kUpperSpot, kSalt),
         .voice = "add salt.mp3",
         .into = saltLayer,
         .arrives = Arrival::alone,
         .pourAt = Vec2{530, 610}},
        stirStep(*this,
                 {.mixture = spiced, .followBox = MoveCountedStir::CentredBox{{312, 393}, {501, 582}}}),

        {.item = pantry.blueBowl(kUpperSpot, "cb3_blue_boil_chick_peas.png", "cb3_boil_chick_peas.png"),
         .voice = "add cooked chick peas.mp3",
         .into = chickPeaLayer,
         .arrives = Arrival::withNext},
        {.item = pantry.jug(kLowerSpot), .voice = "add water.mp3", .into = waterLayer},
        stirStep(*this, {.mixture = chhole}),
    });
}

}  // namespace tiffin
