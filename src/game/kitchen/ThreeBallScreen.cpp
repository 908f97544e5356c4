/*
 * Leads the child through the same round for each of three balls: dough is taken from the bowl,
 * dragged to the board, shaped by a rolling hand or a plain tap, and sent to its slot. A single
 * sprite, piece, is reused for the dragging, while every drop adds a new ball to the board. The
 * index ballCount picks the lump, the shaped picture and the slot, and rises only when the ball
 * has reached its place.
 */
#include "game/kitchen/ThreeBallScreen.h"

namespace tiffin {
namespace {

// Centred design points of the rolling hand.
constexpr Vec2 kHandAway{515, -500};
constexpr Vec2 kHandOverBall{515, 131};
constexpr Vec2 kRollPath[] = {{485, 129}, {503, 159}, {526, 127}};

constexpr Rect kShapingSpot{377, 299, 104, 95};

/// The heap in the bowl once so many pieces have been taken.
float heapScale(int taken) {
    // Each piece takes a tenth of the full size: 0.9 after the first, 0.8 after the second and 0.7
    // after the third.
    return 1 - 0.1f * taken;
}

}  // namespace

// With a rolling hand, the tap hand is its child and travels with it; otherwise it stands on the
// screen by itself. The members are built in the order of their declaration, so the bowl must stay
// ahead of its heap and the rolling hand ahead of the tap hand.
ThreeBallScreen::ThreeBallScreen(const ThreeBallRecipe& recipe)
    : ToolStepScreen({.step = recipe.step, .banner = false}, 337),
      recipe(recipe),
      board(addPicture(*this, "chopping_board.png", centred(337, 347))),
      doughBowl(addPicture(*this, "bowl_small.png", scaled(794, 539))),
      doughHeap(addCentred(doughBowl, recipe.heap)),
      rollingHand(addPicture(*this, "Roll_hand.png", centred(kHandAway))),
      rollTapHand(recipe.rolledByHand ? addTapHand(rollingHand, rollingHand.centre() + Vec2{-30, 120})
                                      : addTapHand(*this, centred(446, 332), 5, minscale)),
      piece(addPicture(*this, recipe.balls[0].lump, {})) {
    // The piece has no real position yet; takePiece gives it one before showing it.
    piece.hide();
    CommonExitEffect(board, Side::left);
    CommonExitEffect(doughBowl, Side::right);
    addDropTarget({413, 364});

    const auto layTable = [this] {
        CommonEntryEffect(board, Entry::slideFromLeft, false);
        CommonEntryEffect(doughBowl, Entry::swingFromRight, false);
    };
    cook({{.voice = recipe.voice, .wait = 3, .onStart = layTable, .play = [this] { offerDough(); }}});
}

void ThreeBallScreen::offerDough() {
    piece.askAheadFor(recipe.balls[ballCount].lump);
    ArrowMove(scaled(788, 737));
    offer(doughBowl, [this](Vec2 finger) { takePiece(finger); });
}

void ThreeBallScreen::takePiece(Vec2 finger) {
    TapSound();
    ArrowMove(scaled(421, 623), 210);
    piece.setPicture(recipe.balls[ballCount].lump);
    piece.setPosition(recipe.pieceJumpsToFinger ? finger : doughBowl.position());
    piece.show();
    // The heap shrinks as soon as the piece is picked up, though ballCount has not changed. For
    // the second piece it goes from 0.9 to 0.8, and putBack returns it to 0.9 if the piece is let
    // go too early.
    doughHeap.setScale(heapScale(ballCount + 1));

    const auto drag = [this](Vec2 point) {
        followFinger(piece, point);
        if (meetsDropTarget(piece)) dropPiece();
    };
    const auto putBack = [this] {
        piece.hide();
        doughHeap.setScale(heapScale(ballCount));
    };
    hold(drag, [=, this] { glideHome(piece, doughBowl.position(), putBack); });
}

void ThreeBallScreen::dropPiece() {
    // The hold must end before the piece is hidden, so that lifting the finger no longer sends it
    // home and restores the heap.
    letGo();
    piece.hide();
    ball = Vessel{&board}.growingLayer(recipe.balls[ballCount].lump, Vec2{338, 191});
    ball->askAheadFor(recipe.balls[ballCount].shaped);
    ball->run(pulse(0.1f, 0.95f, 1));

    if (!recipe.rolledByHand) return offerShaping();
    // The hand takes a second to arrive, 0.3 of waiting and 0.7 of moving, and shaping is offered
    // only then.
    rollingHand.run(
        sequence(delay(0.3f), moveTo(0.7f, centred(kHandOverBall)), call([this] { offerShaping(); })));
}

void ThreeBallScreen::offerShaping() {
    rollTapHand.show();
    TouchStatus(true);
    if (recipe.rolledByHand) return offerTap(rollingHand, rollTapHand, [this] { roll(); });

    // On very wide screens the fixed spot drifts away from the lump, so the lump itself counts too.
    const auto onLump = [this](Vec2 point) {
        return scaledBox(kShapingSpot).contains(point) || ball->boxContains(point);
    };
    offerTap(onLump, rollTapHand, [this] { finishBall(); });
}

void ThreeBallScreen::roll() {
    std::vector<Action> circle;
    for (const Vec2 point : kRollPath) circle.push_back(moveTo(0.5f, centred(point)));
    // Three rounds of three half-second moves take 4.5 seconds, and the return to the middle
    // another 0.5. The ball is finished before the hand leaves, and the 0.7 seconds of its exit
    // match the delay with which finishBall begins.
    rollingHand.run(sequence(repeat(3, sequence(std::move(circle))), moveTo(0.5f, centred(kHandOverBall)),
                             call([this] { finishBall(); }), moveTo(0.7f, centred(kHandAway))));
}

void ThreeBallScreen::finishBall() {
    const auto carryOn = [this] {
        Particle(*ball, ball->centre());
        // The count goes up before the comparison: 1 and 2 ask for another piece, while 3 equals
        // the number of balls and ends the step.
        ++ballCount < std::ssize(recipe.balls) ? HandIndication() : finish();
    };
    ball->setPicture(recipe.balls[ballCount].shaped);
    ball->run(
        sequence(delay(0.7f), jumpTo(1, recipe.slots[ballCount], 100), scaleTo(0.2f, 0.85f), call(carryOn)));
}

}  // namespace tiffin
