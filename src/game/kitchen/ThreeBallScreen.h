#pragma once

#include <array>

#include "game/kitchen/ToolStepScreen.h"

namespace tiffin {

struct ThreeBallRecipe {
    struct Ball {
        const char* lump;
        const char* shaped;
    };

    int step;
    /// The dough in the bowl.
    const char* heap;
    std::array<Ball, 3> balls;
    const char* voice = nullptr;
    /// Where the finished balls lie, in the board's space.
    std::array<Vec2, 3> slots = {{{104, 285}, {104, 186}, {104, 92}}};
    /// A hand comes up and rolls each lump; otherwise one tap shapes it.
    bool rolledByHand = true;
    bool pieceJumpsToFinger = false;
};

/// Three times over: a piece is taken from the bowl, dragged to the board and shaped, and hops to its place.
class ThreeBallScreen : public ToolStepScreen {
protected:
    explicit ThreeBallScreen(const ThreeBallRecipe& recipe);

private:
    void offerDough();
    void takePiece(Vec2 finger);
    void dropPiece();
    void offerShaping();
    void roll();
    void finishBall();

    const ThreeBallRecipe recipe;
    Sprite& board;
    Sprite& doughBowl;
    Sprite& doughHeap;
    Sprite& rollingHand;
    Sprite& rollTapHand;
    Sprite& piece;
    Sprite* ball = nullptr;
    int ballCount = 0;  // finished so far
};

}  // namespace tiffin
