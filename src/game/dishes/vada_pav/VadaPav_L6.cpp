/*
 * Takes three balls through batter into the oil, one at a time, and then fries them together. For
 * each ball control passes from offerPiece() to dip(), offerBatteredBall() and onBallInOil(),
 * which starts again until panCount reaches kPieces and then brings the spatula. From there the
 * base class works through the overrides liftPiece(), serving() and continueFrying(). The ball in
 * hand is the inherited flyingPiece throughout.
 */
#include "game/dishes/vada_pav/VadaPav_L6.h"

namespace tiffin {
namespace {

// Used for both the raw and the fried spots, so the fried balls go back to where the raw ones lay.
constexpr FryingRecipe::Spots kPlateSpots{{{108, 104}, {227, 106}, {342, 106}}};
constexpr FryingRecipe::Spots kPanSpots{{{163, 224}, {214, 100}, {286, 204}}};
constexpr Vec2 kBowlSpot{637, 417};
constexpr Vec2 kInTheBatter{729, 570};
constexpr const char* kBatteredBall = "vp5_vada_batter.png";

}  // namespace

VadaPav_L6::VadaPav_L6()
    : FryingScreen({.step = 6,
                    .raw = "vp5_vada1_1.png",
                    .fried = "vp5_vada_fry.png",
                    .rawSpots = kPlateSpots,
                    .friedSpots = kPlateSpots,
                    .fryingSeconds = 3,
                    .plateSpot = {615, 191},
                    .spatulaSpot = {575, 407},
                    .voice = "c_add chopped garlic.mp3"}) {
    addOilSheen();
    for (const Vec2 spot : kPanSpots) panVadas.push_back(addPanPiece(kBatteredBall, spot));

    batterBowl = pantry.thing("vp6_bowl.png", kBowlSpot);
    addCentred(*batterBowl.sprite, "vp6_batter_1.png", 1);
    // The surface that the ball sinks under keeps its place in the bowl however wide the screen is.
    batterSplash = &add<Sprite>(10, "vp6_batter_2.png",
                                Vec2{729 * minscale + kBowlSpot.x * (scaleX - minscale), 565 * scaleY});
    // Invisible at scale 0 until the first dip() gives it its real size.
    batterSplash->setScale(0);

    fry(batterBowl, /*locksTouches=*/false);
}

void VadaPav_L6::offerPiece() {
    offerRawPieces(
        {.aim = scaled(719, 657), .dropArea = Rect{723, 566, 150, 150}, .onDrop = [this] { dip(); }},
        {0, 100});
}

// The splash has z 10. The ball drops to z 5 to go under it, changes picture while covered, rocks
// for two seconds and comes back at z 30, above the surface. The batter bowl's own picture could
// not do this, as it moves with the bowl's sprite.
void VadaPav_L6::dip() {
    const auto sink = [this] {
        flyingPiece->setZ(5);
        flyingPiece->setPicture(kBatteredBall);
    };
    const auto surface = [this] {
        flyingPiece->setZ(30);
        DelayVocal("c_add chopped onion.mp3");
        offerBatteredBall();
        hintThenTouches(batterBowl.home + scaled(0, 180));
    };
    batterSplash->setScale(minscale);
    flyingPiece->run(sequence(jumpTo(1.2f, scaled(kInTheBatter), 250), call(sink),
                              repeat(2, sequence(moveBy(0.5f, scaled(10, 0)), moveBy(0.5f, scaled(-10, 0)))),
                              delay(0.1f), call(surface)));
}

// The ball's home is now the batter, so that is where it belongs after a miss. panCount goes up at
// the drop, before onBallInOil() reads it, so the first ball takes pan place 0 and is then counted
// as 1.
void VadaPav_L6::offerBatteredBall() {
    Carry{.thing = flyingPiece,
          .home = scaled(kInTheBatter),
          .aim = scaled(285, 487),
          .stands = false,
          .jumpsToFinger = false,
          .raised = false,
          .squashesOnReturn = false,
          .hintOnReturn = scaled(kInTheBatter + Vec2{0, 100}),
          .dropArea = kWideDropArea,
          .onDrop = [this] { tossIntoOil(panVadas.at(panCount++), [this] { onBallInOil(); }); },
          .onMiss = [this] { onMiss(); }}
        .offerOn(*this);
}

// Undoes the battered picture that dip() set, then either offers the next ball or, after the
// third, clears the bowl away.
void VadaPav_L6::onBallInOil() {
    flyingPiece->setPicture(recipe.raw);
    if (panCount < kPieces) {
        offerPiece();
        after(0.1f, [this] { hintThenTouches(scaled(762, 415)); });
        return;
    }

    const auto askForSpatula = [this] {
        DelayVocal("c_fry it well.mp3");
        offerSpatula();
        hintThenTouches(spatula.home + scaled(0, 180));
    };
    CommonExitWithEffect(*batterBowl.sprite, Side::right);
    // The splash is a child of the screen, not of the bowl, so it would stay behind without an
    // exit of its own.
    CommonExitWithEffect(*batterSplash, Side::right);
    run(sequence(delay(1), call([this] { CommonEntryEffect(*spatula.sprite, Entry::swingFromRight, true); }),
                 delay(spatulaWait()), call(askForSpatula)));
}

// Takes the first visible ball within reach. Hiding it also marks it as taken, so the same ball
// cannot be lifted twice; false means that nothing was in reach.
bool VadaPav_L6::liftPiece() {
    for (const PanPiece& vada : panVadas) {
        if (!vada.raw->isVisible() || !reaches(vada)) continue;
        vada.raw->hide();
        return true;
    }
    return false;
}

// friedCount picks the plate place: with one ball already served it is 1, and the next goes to
// where the second raw ball lay.
FryingScreen::Serving VadaPav_L6::serving() const {
    const Vec2 place = rawPieces.at(friedCount)->screenPosition();
    return {.aim = place,
            .area = {741, 314, 150, 150},
            .over = place + scaled(100, 250),
            .burst = scaled(749, 298),
            .flips = false};
}

// All the balls are in the pan already, so there is nothing more to dip and the spatula is offered
// straight away.
void VadaPav_L6::continueFrying() {
    offerSpatula();
}

}  // namespace tiffin
