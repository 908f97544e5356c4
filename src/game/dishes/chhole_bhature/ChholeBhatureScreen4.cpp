/*
 * Stacks the dough ingredients as layers in one bowl, joins them in a Mixture, and hands cook() a
 * list of six steps: five pours and a closing stir. The layer pointers link the parts, since each
 * pour names one as its target and the stir gets them all through the Mixture. They must therefore
 * exist before the list is built.
 */
#include "game/dishes/chhole_bhature/ChholeBhatureScreen4.h"

#include "game/kitchen/MoveCountedStir.h"

namespace tiffin {

ChholeBhatureScreen4::ChholeBhatureScreen4() : BowlStepScreen({.step = 4}) {
    addSprites();
}

void ChholeBhatureScreen4::addSprites() {
    const Vessel doughBowl = addVessel("bowl.png");
    Sprite* flourLayer = doughBowl.growingLayer("cb4_bowl_flour.png");
    Sprite* sodaLayer = doughBowl.growingLayer("cb4_baking_powder.png", Vec2{162, 270});
    Sprite* saltLayer = doughBowl.fadingLayer("cb4_bowl_salt.png");
    Sprite* oilLayer = doughBowl.growingLayer("cb4_bowl_oil.png", Vec2{193, 142});
    Sprite* waterLayer = doughBowl.growingLayer("cb4_bowl_water.png");

    // The water layer, last to be poured, is the base and the other four are the parts. The
    // pictures are keyed by rising numbers, from 5 for the first to 300 for the seventh.
    const Mixture dough{waterLayer,
                        {flourLayer, sodaLayer, saltLayer, oilLayer},
                        {{5, "cb4_bowl_ani1.png"},
                         {130, "cb4_bowl_ani2.png"},
                         {170, "cb4_bowl_ani3.png"},
                         {190, "cb4_bowl_ani4.png"},
                         {210, "cb4_bowl_ani5.png"},
                         {250, "cb4_bowl_ani6.png"},
                         {300, "cb4_bowl_ani7.png"}}};

    TouchStatus(false);
    // Flour and salt arrive with the item after them, and the two of each pair stand at different
    // spots, upper and lower. Water comes alone.
    cook({
        {.item = pantry.packet(kUpperSpot, "flour_1.png", kLargePacketSpout),
         .voice = "add flour.mp3",
         .into = flourLayer,
         .arrives = Arrival::withNext,
         .pourAt = Vec2{484, 515},
         .dropArea = kWideDropArea},
        {.item = pantry.packet(kLowerSpot, "baking_powder_1.png", kSmallPacketSpout),
         .voice = "add baking soda.mp3",
         .into = sodaLayer,
         .pourAt = Vec2{336, 550}},
        {.item = pantry.shaker(kUpperSpot, kSalt),
         .voice = "add salt.mp3",
         .into = saltLayer,
         .arrives = Arrival::withNext,
         .pourAt = Vec2{530, 670}},
        {.item = pantry.oilBottle(kLowerSpot),
         .voice = "add oil.mp3",
         .into = oilLayer,
         .pourAt = Vec2{420, 430}},
        {.item = pantry.jug(kUpperSpot),
         .voice = "add water.mp3",
         .into = waterLayer,
         .arrives = Arrival::alone},
        stirStep(*this, {.mixture = dough,
                         .onRelease = MoveCountedStir::OnRelease::keepPulsing,
                         .followBox = kMixingBowlFollowBox,
                         .area = kMixingBowlStirArea,
                         .pulsing = oilLayer,
                         .headStart = kStirDegrees}),
    });
}

}  // namespace tiffin
