/*
 * Sets up syrup making as a list of steps for cook(): water, sugar, a stir counted in moves,
 * tipping the balls in, and the lid. addSprites() creates the layers first because the steps hold
 * pointers to them. Every ball exists twice, as a child of the plate and as a hidden sprite in the
 * pan. rollBallsIn() exchanges the two by index and then moves on to the lid step itself.
 */
#include "game/dishes/rasgulla/RasgullaScreen4.h"

#include "game/kitchen/LidTimer.h"
#include "game/kitchen/MoveCountedStir.h"
#include "game/kitchen/PlateTipping.h"

namespace tiffin {
namespace {

struct BallSpots {
    Vec2 onPlate;
    Vec2 inPan;
};

constexpr BallSpots kBalls[] = {{{105, 106}, {208, 246}}, {{224, 106}, {166, 112}}, {{342, 106}, {282, 146}}};
constexpr int kStirMoves = 250;

}  // namespace

RasgullaScreen4::RasgullaScreen4() : BowlStepScreen({.step = 4}) {
    addSprites();
}

void RasgullaScreen4::addSprites() {
    const Vessel pan = addStoveAndPan();
    Sprite* waterLayer = pan.growingLayer("cb1_pan_water.png");
    // The water lies over the balls and must stay clear, so the syrup's gold is a layer under them.
    Sprite* goldLayer = pan.beneath().fadingLayer("rs4_pan_syrup.png");
    Sprite* sugarLayer = pan.beneath().growingLayer("rs4_pan_sugar.png");

    plate = pantry.thing("vp6_plate.png", {641, 341});
    Layers cookedOverlays;
    // Both lists grow in the same pass, so one index names the same ball on the plate and in the
    // pan; rollBallsIn() relies on that.
    for (const BallSpots& spots : kBalls) {
        plateBalls.push_back(&plate.sprite->add<Sprite>(2, "rs3_rasgulla2.png", spots.onPlate));
        Sprite* ball = panBalls.emplace_back(pan.beneath().layer("rs3_rasgulla2.png", spots.inPan));
        ball->hide();
        EffectMove(*ball);
        cookedOverlays.push_back(addCookedLook(*ball, "rs3_rasgulla_cooked.png"));
    }

    const Mixture syrup{
        waterLayer,
        {sugarLayer},
        {{5, "rs4_pan_ani1.png"}, {130, "rs4_pan_ani2.png"}, {kStirMoves, "rs4_pan_ani3.png"}}};
    // Multiplying before dividing matters in whole numbers: 125 moves give 255 * 125 / 250 = 127
    // and 250 give 255, whereas moves / kStirMoves on its own would stay 0 until the last move.
    const auto gild = [=](int moves) { goldLayer->setOpacity(255 * moves / kStirMoves); };

    setStoveRoutine({.endsAtPan = true, .stills = {waterLayer}});
    cook({
        {.item = pantry.jug(kUpperSpot),
         .voice = "add water.mp3",
         .into = waterLayer,
         .arrives = Arrival::withNext},
        {.item = pantry.packet(kLowerSpot, "sugar_1.png", kSmallPacketSpout),
         .voice = "add sugar.mp3",
         .into = sugarLayer,
         .pourAt = Vec2{407, 480},
         .wobble = false},
        stirStep(*this,
                 {.mixture = syrup, .onRelease = MoveCountedStir::OnRelease::changeNothing, .onCount = gild}),
        tipPlateStep(plate, "add ball in pan.mp3", [this] { rollBallsIn(); }),
        lidStep(*this, {.cooked = cookedOverlays, .floor = PosYMove}),
    });
}

// The balls start at 0.3, 0.5 and 0.7 seconds, so the last is on its way well before the plate is
// cleared at 2.5.
void RasgullaScreen4::rollBallsIn() {
    for (std::size_t i = 0; i < plateBalls.size(); ++i) {
        after(0.3f + 0.2f * i, [=, this] { slideIntoPan(*plateBalls[i], *panBalls[i], 0.5f); });
    }
    after(2.5f, [this] { clearAway(plate); });
    after(5, [this] {
        plate.sprite->hide();
        nextStep();
    });
}

}  // namespace tiffin
