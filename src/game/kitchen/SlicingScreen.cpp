/*
 * Lets a roll be cut by a swipe on a knife that does not follow the finger. A press on the knife
 * starts a hold, in which the finger is compared with the knife's position until it is far enough
 * to the left. Lifting it sooner offers the knife again, so this repeats until a swipe succeeds
 * and the cut ends the step.
 */
#include "game/kitchen/SlicingScreen.h"

namespace tiffin {

SlicingScreen::SlicingScreen(const SlicingRecipe& recipe)
    : BowlStepScreen({.step = recipe.step,
                      .banner = false,
                      .interstitial = recipe.interstitial,
                      .backdrop = Backdrop::counter}),
      reach(recipe.reach) {
    addPicture(*this, "pb5_chopping_board.png", centred(511, 292), 2);
    pavBottom = &addPicture(*this, "pb5_pav_bottom.png", centred(507, 355), 2);
    pavTop = &addPicture(*this, "pb5_pav_top.png", centred(507, 355), 3);
    pavBottom->askAheadFor("pb5_pav_bottom1.png");
    pavTop->askAheadFor("pb5_pav_top1.png");
    knife = pantry.thingAt("knife.png", centred(662, 56), 2);

    cook({{.item = knife, .voice = "cut pav.mp3", .arrives = Arrival::alone, .play = [this] {
               offerKnife();
           }}});
}

void SlicingScreen::offerKnife() {
    offer(*knife.sprite, [this](Vec2) {
        TapSound();
        hideHint();
        const auto swipe = [this, startPosition = knife.sprite->position()](Vec2 finger) {
            // With the knife at x 600 and a reach of 40, a finger at 639 cuts and one at 640 does
            // not. There is no limit on the left.
            if (finger.x - startPosition.x < reach) cut();
        };
        hold(swipe, [this] {
            offerKnife();
            after(0.1f, [this] { hintIfWaiting(knife.home + scaled(0, 180)); });
        });
    });
}

void SlicingScreen::cut() {
    // The hold ends first, so that further moves of the same finger do not start a second cut
    // while the knife slides away.
    letGo();
    pavBottom->setPicture("pb5_pav_bottom1.png");
    pavTop->setPicture("pb5_pav_top1.png");
    knife.sprite->run(sequence(moveBy(1, scaled(-900, 0)), call([this] {
                                   celebrateAt(*pavBottom);
                                   CommonExitWithEffect(*pavTop, Side::above);
                                   TouchStatus(true);
                                   finish();
                               })));
}

}  // namespace tiffin
