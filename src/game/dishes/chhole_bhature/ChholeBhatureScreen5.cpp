/*
 * Runs the rolling and cutting as a chain of timed callbacks: a spoon dusts the board, the dough
 * and pin come in, enough pin moves over the dough bring the mold, and the mold is pressed once
 * per cut point before finish(). Both tools follow one cycle: offered, held while dragged, then
 * put back and offered again if released early. rollCount and cutIndex are not reset by a release,
 * so progress is kept.
 */
#include "game/dishes/chhole_bhature/ChholeBhatureScreen5.h"

#include "engine/effects/ParticleSystem.h"

namespace tiffin {
namespace {

constexpr int kRollingMoves = 100;
constexpr Rect kRollingArea{509, 396, 150, 150};
constexpr Vec2 kCutPoints[] = {{416, 490}, {628, 487}, {416, 297}, {616, 299}};

constexpr Vec2 kPinSpot{518, 662};
constexpr Vec2 kOverPin{518, 682};
constexpr Vec2 kMoldSpot{220, 623};
constexpr Vec2 kOverMold{220, 723};

}  // namespace

ChholeBhatureScreen5::ChholeBhatureScreen5() : CookingScreen({.step = 5}, 518) {
    addSprites();
    dustBoard();
}

void ChholeBhatureScreen5::addSprites() {
    dustLayer = &addPicture(*this, "cb5_flour_dust.png", scaled(533, 435));
    dustLayer->setOpacity(0);
    dough = &addPicture(*this, "cb5_flour_dough.png", scaled(518, 400));
    CommonExitEffect(*dough, Side::below);
    rollingPin = &addPicture(*this, "cb5_rolling_pin.png", scaled(kPinSpot), 8);
    CommonExitEffect(*rollingPin, Side::above);
    doughMold = &addPicture(*this, "cb5_dough_mold.png", scaled(kMoldSpot), 10);
    CommonExitEffect(*doughMold, Side::above);

    // Each point gets a disc and a mark, pushed together so that they share an index. Both stay
    // hidden until that point's turn.
    for (const Vec2 point : kCutPoints) {
        cutPieces.push_back(&addPicture(*this, "cb5dough_cut.png", centred(point), 8));
        cutPieces.back()->hide();
        cutMarks.push_back(&addPicture(*this, "cb5_indication.png", centred(point), 8));
        cutMarks.back()->hide();
        cutMarks.back()->run(forever(rotateBy(5, 360)));
    }
}

void ChholeBhatureScreen5::dustBoard() {
    Sprite* flourSpoon = &addPicture(*this, "spoon.png", scaled(998, 423));
    addCentred(*flourSpoon, "spoon_flour.png").run(fadeOut(5.5f));
    auto* spoonDust = &flourSpoon->add<ParticleSystem>(0, "pour_sugar.plist", Vec2{21.5f, 17});

    const Vec2 left = scaled(242, 708);
    const Vec2 right = scaled(669, 663);
    const auto leave = [=, this] {
        CommonExitWithEffect(*flourSpoon, Side::right);
        after(0.8f, [=] { spoonDust->stop(); });
        bringDough();
    };
    // The moves take 1.5 + 1 + 1 + 1 = 4.5 seconds, which is also when the dust layer, with its
    // 0.5 second delay and 4 second fade, is fully shown.
    flourSpoon->run(
        sequence(moveTo(1.5f, left), moveTo(1, right), moveTo(1, left), moveTo(1, right), call(leave)));
    dustLayer->run(sequence(delay(0.5f), call([] { audio().loop("add_powder.mp3"); }), fadeIn(4)));
}

void ChholeBhatureScreen5::bringDough() {
    dough->askAheadFor("cb5_flour_dough1.png");
    CommonEntryEffect(*dough, Entry::riseFromBelow, true);
    CommonEntryEffect(*rollingPin, Entry::dropFromAbove, true);
    // Ends the looping powder sound that dustBoard() started, before the voices that follow 1.3
    // seconds later.
    audio().stopAllEffects();
    offerPin();
    after(1.3f, [this] {
        audio().play("make dough bread.mp3");
        audio().play("cut potatos.mp3");
        hintIfWaiting(scaled(kOverPin));
    });
}

void ChholeBhatureScreen5::offerPin() {
    offer(*rollingPin, [this](Vec2) {
        TapSound();
        settle(*rollingPin);
        ArrowMove(scaled(391, 498));
        const auto drag = [this](Vec2 finger) {
            followFinger(*rollingPin, finger);
            if (rollingPin->boundingBox().intersects(scaledBox(kRollingArea))) roll();
        };
        hold(drag, [this] { putBack(*rollingPin, kPinSpot, kOverPin, [this] { offerPin(); }); });
    });
}

void ChholeBhatureScreen5::roll() {
    hideHint();
    // A new wobble starts only when the dough has no action running, so quick moves don't pile
    // them up.
    if (dough->runningActions() == 0) JallyEffet(*dough, minscale);
    // Each drag move that overlaps the rolling area counts as one, and the 100th ends the rolling.
    // Testing for equality keeps a later move from ending it twice.
    if (++rollCount == kRollingMoves) endRolling();
}

void ChholeBhatureScreen5::endRolling() {
    letGo();
    touchesOnAfter(1);
    audio().stopAllEffects();
    CommonExitWithEffect(*rollingPin, Side::above);
    CommonEntryEffect(*doughMold, Entry::dropFromAbove, true);
    dustLayer->run(fadeOut(8));
    dough->setPicture("cb5_flour_dough1.png");
    celebrateAt(*dough);
    after(1.3f, [this] {
        audio().play("use mold to cut it.mp3");
        ArrowMove(scaled(kOverMold));
        offerMold();
    });
}

void ChholeBhatureScreen5::offerMold() {
    offer(*doughMold, [this](Vec2 touch) {
        Sprite* mark = cutMarks[cutIndex];
        TapSound();
        hideHint();
        settle(*doughMold);
        doughMold->setPosition(touch);
        mark->show();

        const auto drag = [=, this](Vec2 finger) {
            followFinger(*doughMold, finger);
            const Rect box = mark->boundingBox();
            // The target is a 20 by 20 box at the left edge of the mark, starting at half its
            // height, so the mold has to reach that spot and not just some part of the mark.
            if (doughMold->boundingBox().intersects({box.x, box.centre().y, 20, 20})) pressMold();
        };
        hold(drag, [=, this] {
            mark->hide();
            putBack(*doughMold, kMoldSpot, kOverMold, [this] { offerMold(); });
        });
    });
}

void ChholeBhatureScreen5::pressMold() {
    letGo();
    cutMarks[cutIndex]->hide();
    // The disc appears at 0.8 seconds, while the mold is still bouncing on the spot: its move and
    // five jumps take 0.2 + 5 x 0.2 = 1.2 seconds.
    cutPieces[cutIndex]->run(sequence(delay(0.8f), appear()));
    doughMold->run(sequence(moveTo(0.2f, cutMarks[cutIndex]->position()), repeat(5, jumpBy(0.2f, {}, 5)),
                            call([this] { liftMold(); })));
}

void ChholeBhatureScreen5::liftMold() {
    celebrateAt(*cutMarks[cutIndex]);
    doughMold->run(jumpTo(0.5f, scaled(kMoldSpot), 150));
    // cutIndex moves on only after the press and the celebration have used it. After the fourth
    // cut it is 4, equal to the number of marks, and the screen ends.
    if (++cutIndex < cutMarks.size()) {
        after(0.6f, [this] {
            // This hint hangs higher the wider the screen is, but never out of sight.
            const float room = (kDesignSize.height - kMoldSpot.y) * scaleY;
            ArrowMove(scaled(kMoldSpot) + Vec2{0, std::min(100 * scaleX, room)});
            offerMold();
            TouchStatus(true);
        });
    } else {
        after(0.5f, [this] {
            CommonExitWithEffect(*doughMold, Side::above);
            dough->run(fadeOut(0.5f));
            finish();
            TouchOff(1.2f);
        });
    }
}

// The 0.6 second wait covers the 0.5 second jump, so the tool is offered again only once it is
// home. hint and offerAgain are copied into the delayed call, because the parameters are gone when
// it runs.
void ChholeBhatureScreen5::putBack(Sprite& tool, Vec2 spot, Vec2 hint, std::function<void()> offerAgain) {
    TouchOff(0.6f);
    audio().stopAllEffects();
    tool.run(jumpTo(0.5f, scaled(spot), 150));
    after(0.6f, [=, this] {
        ArrowMove(scaled(hint));
        offerAgain();
    });
}

}  // namespace tiffin
