/*
 * Lays out a long pan screen as one step list with two stirs and a lid-covered cooking stage
 * between them. Most steps pour an ingredient into a layer, but the two lid steps carry no item:
 * they run member functions that call ToolEntry() when their animation is over. The lid, its tap
 * hand and the clock are members because those functions use them after addSprites() has returned.
 * One mix layer serves both stirs and fades out under the lid in between.
 */
#include "game/dishes/kadai_paneer/Kadai_Paneer_L5.h"

#include "game/kitchen/TickCountedStir.h"

namespace tiffin {

Kadai_Paneer_L5::Kadai_Paneer_L5() : ToolStepScreen({.step = 5}) {
    pantry.style.tagOnTop = true;
    addSprites();
}

void Kadai_Paneer_L5::addSprites() {
    const Vessel pan = addStoveAndKadai();
    Sprite* meltedButter = pan.growingLayer("kp5_pan_butter2.png");
    Sprite* butterPiece = pan.growingLayer("kp5_pan_butter1.png");
    Sprite* bayLeafLayer = pan.growingLayer("kp5_pan_bay_leaves.png");
    Sprite* gravyLayer = pan.growingLayer("kp5_pan_gravy.png");
    Sprite* onionPepperLayer = pan.growingLayer("kp5_pan_fry_onion_pepper.png");
    Sprite* corianderLayer = pan.fadingLayer("kp5_pan_coriander_powder.png");
    Sprite* pepperLayer = pan.fadingLayer("kp5_pan_pepper.png");
    Sprite* cinnamonLayer = pan.fadingLayer("kp5_pan_cinnmon_powder.png");
    Sprite* cuminLayer = pan.fadingLayer("kp5_cumin_powder.png");
    Sprite* cloveLayer = pan.fadingLayer("kp5_clove_powder.png");
    Sprite* chilliLayer = pan.fadingLayer("kp5_pan_paprika.png");
    Sprite* turmericLayer = pan.fadingLayer("kp5_turmeric_powder.png");
    Sprite* saltLayer = pan.fadingLayer("kp5_pan_salt.png");
    Sprite* waterLayer = pan.growingLayer("kp5_pan_water.png");
    Sprite* mixLayer = pan.fadingLayer("kp5_pan_ani1.png");
    Sprite* cookedLayer = pan.fadingLayer("kp5_pan_ani4.png");
    Sprite* paneerLayer = pan.growingLayer("kp5_pan_paneer.png");
    Sprite* creamLayer = pan.growingLayer("kp5_pan_cream.png");
    simmer(*meltedButter, pan.middle);

    // The lid starts at height 1500, and cookUnderLid() brings it down to 409 at the same x, 292.
    // The hand is added to the lid itself, at the lid's centre.
    lid = &addPicture(*this, "lid.png", centred(292, 1500), 5);
    lidHand = &addTapHand(*lid, lid->centre());
    // The optional holds nothing until here, and cookUnderLid() dereferences it without a check,
    // so this has to run before cook() sets the steps going.
    clock.emplace(*this, Vec2{381, 254}, 10, 10);

    const Mixture gravy{
        mixLayer,
        {bayLeafLayer, gravyLayer, onionPepperLayer, corianderLayer, pepperLayer, cinnamonLayer, cuminLayer,
         cloveLayer, chilliLayer, turmericLayer, saltLayer, waterLayer},
        {{8, "kp5_pan_ani3.png"}, {15, "kp5_pan_ani3.png"}}};
    // Reuses the mix layer that the gravy stir worked on. By this point it has faded out under the
    // lid and the cooked layer shows in its place, so the cooked layer counts as an ingredient
    // here, beside paneer and cream. The first picture is due at count 1, where the gravy's is at
    // 8.
    const Mixture curry{mixLayer,
                        {cookedLayer, paneerLayer, creamLayer},
                        {{1, "kp5_pan_ani5.png"},
                         {7, "kp5_pan_ani6.png"},
                         {11, "kp5_pan_ani7.png"},
                         {15, "kp5_pan_ani8.png"}}};
    // Shared by both stirs: the butter layer is in neither ingredient list, so this is what thins
    // it.
    const auto stirButterAway = [=] { thinOut(*meltedButter); };

    cook({
        stoveOnStep(),
        {.item = pantry.blueBowl(kUpperSpot, "kp5_blue_butter.png", "kp5_butter.png"),
         .voice = "add butter.mp3",
         .into = butterPiece,
         .hint = kOverUpperBowl,
         .arrives = Arrival::withNext,
         .nextAfter = 0.5f,
         .onPourEnd = [=] { melt(*butterPiece, *meltedButter, 0.5f); }},
        {.item = pantry.yellowBowl(kCornerSpot, "kp5_yellow_bay_leaf.png", "kp5_bay_leves.png"),
         .voice = "add bay leaves.mp3",
         .into = bayLeafLayer,
         .hint = kOverLowerBowl},
        {.item = pantry.blueBowl(kUpperSpot, "kp5_blue_gravy.png", "kp5_gravy.png"),
         .voice = "add blended gravy.mp3",
         .into = gravyLayer,
         .hint = kOverUpperBowl,
         .arrives = Arrival::withNext},
        {.item =
             pantry.yellowBowl(kCornerSpot, "kp5_yellow_fry_onion_pepper.png", "kp5_fries_onion_pepper.png"),
         .voice = "add fried onion_green pepper.mp3",
         .into = onionPepperLayer,
         .hint = kOverLowerBowl},

        upperShakerStep(kCorianderPowder, "add coriander powder.mp3", corianderLayer, {460, 630}),
        lowerShakerStep(kPepper, "add pepper.mp3", pepperLayer, {460, 600}),
        upperShakerStep(kCinnamonPowder, "add cinnamon powder.mp3", cinnamonLayer, {480, 630}),
        lowerShakerStep(kCuminPowder, "add cumin powder.mp3", cuminLayer, {500, 630}),
        upperShakerStep(kClovePowder, "add clove powder.mp3", cloveLayer, {450, 650}),
        lowerShakerStep(kChilliPowder, "add chilli powder.mp3", chilliLayer, {480, 630}),
        upperShakerStep(kTurmericPowder, "add turmeric powder.mp3", turmericLayer, {460, 650}),
        lowerShakerStep(kSalt, "add salt.mp3", saltLayer, {480, 630}),
        {.item = pantry.jug({700, 300}),
         .voice = "add water.mp3",
         .into = waterLayer,
         .hint = {745, 616},
         .arrives = Arrival::alone,
         .wait = 3,
         .pourAt = Vec2{425, 652}},
        stirStep(*this, {.mixture = gravy, .onContact = stirButterAway}),

        {.voice = "cook it for sometimes.mp3",
         .playAtOnce = [=, this] { cookUnderLid(mixLayer, cookedLayer); }},
        {.play = [this] { offerLid(); }},

        {.item = pantry.blueBowl(kUpperSpot, "kp5_blue_paneer.png", "kp5_paneer.png"),
         .voice = "add fried paneer.mp3",
         .into = paneerLayer,
         .hint = kOverUpperShaker,
         .arrives = Arrival::withNext},
        {.item = pantry.creamBottle(kCornerSpot),
         .voice = "add fresh cream.mp3",
         .into = creamLayer,
         .hint = {828, 395}},
        stirStep(*this, {.mixture = curry, .blendsAtContact = 2, .onContact = stirButterAway}),
        stoveOffStep(mixLayer),
    });
}

// Times the whole covered stage with one sequence on the lid: it lands at 0.5 s, the screen dims
// at 1.5 s, the clock starts at 1.6 s and rings at 5.6 s, and the next step is called at 8.6 s.
// The 4 s delay before the ring matches the crossfade, so the cooked look is complete when the
// clock rings.
void Kadai_Paneer_L5::cookUnderLid(Sprite* rawLayer, Sprite* cookedLayer) {
    const auto dim = [this] { clock->dimScreen->show(); };
    const auto startClock = [=, this] {
        clock->clockSkeleton->show();
        clock->start();
        cookedLayer->run(fadeIn(4));
        rawLayer->run(fadeOut(4));
    };
    const auto ring = [this] { clock->ring(); };
    const auto goOn = [this] {
        clock->dimScreen->hide();
        clock->clockSkeleton->hide();
        ToolEntry();
    };
    lid->run(sequence(jumpTo(0.5f, centred(292, 409), 200), delay(1), call(dim), delay(0.1f),
                      call(startClock), delay(4), call(ring), delay(3), call(goOn)));
}

// The screen moves on from inside the tap callback, after the lid has hopped and left, so this
// step lasts until the player taps.
void Kadai_Paneer_L5::offerLid() {
    lidHand->show();
    offerTap(*lid, *lidHand, [this] {
        // Uses the larger of the two scales, so a scaleX of 1.2 and a scaleY of 0.9 give a height
        // of 1800. Keeping the lid's own x makes it leave straight up.
        const Vec2 outOfSight{lid->position().x, 1500 * std::max(scaleX, scaleY)};
        lid->run(sequence(jumpBy(1, {}, 100, 2), moveTo(0.7f, outOfSight), call([this] { ToolEntry(); })));
    });
}

}  // namespace tiffin
