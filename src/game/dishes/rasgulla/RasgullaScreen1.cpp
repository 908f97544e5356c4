#include "game/dishes/rasgulla/RasgullaScreen1.h"

#include "game/kitchen/MoveCountedStir.h"

namespace tiffin {
namespace {

/// Between these moves the milk gives way to the curd, one unit of opacity a move.
constexpr int kCurdlingStarts = 200;
constexpr int kCurdlingEnds = 453;

}  // namespace

RasgullaScreen1::RasgullaScreen1() : BowlStepScreen({.step = 1, .interstitial = false}) {
    addSprites();
}

void RasgullaScreen1::addSprites() {
    const Vessel pan = addStoveAndPan();
    Sprite* milkLayer = pan.growingLayer("rs1_milk.png");
    Sprite* lemonLayer = pan.growingLayer("rs1_lemon_milk.png");
    Sprite* curdLayer = addCookedLook(*milkLayer, "rs1_ani3.png");
    // Or the dark pan would show through while milk and curd are both half faded.
    addCentred(*milkLayer, "rs1_milk.png", -1);

    const Mixture milk{
        milkLayer,
        {lemonLayer},
        {{5, "rs1_ani1.png"}, {kCurdlingStarts, "rs1_ani2.png"}, {kCurdlingEnds, "rs1_ani2.png"}}};
    const auto curdle = [=](int moves) {
        const int curd = moves == kCurdlingEnds ? 255 : std::max(moves - kCurdlingStarts + 1, 0);
        curdLayer->setOpacity(curd);
        milkLayer->setOpacity(255 - curd);
    };

    setStoveRoutine({.stills = {milkLayer}});
    cook({
        {.item = pantry.milkBottle(kUpperSpot),
         .voice = "add milk.mp3",
         .into = milkLayer,
         .arrives = Arrival::withNext},
        {.item = pantry.blueBowl(kLowerSpot, "rs1_blue_lemon_juice.png", "vp4_lemon_juice.png"),
         .voice = "add lemon juice.mp3",
         .into = lemonLayer},
        stirStep(*this, {.mixture = milk, .endsUpright = false, .nextStepAfter = 1.5f, .onCount = curdle}),
    });
}

}  // namespace tiffin
