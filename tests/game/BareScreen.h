#pragma once

#include <gmock/gmock.h>

#include "game/frame/Globals.h"
#include "support/Game.h"

namespace tiffin {

/// Cuts from wherever the game is to `scene`, and forgets what happened before it was made.
inline void cutTo(Game& game, ScenePtr (*createScene)()) {
    game.events.clear();
    engine().stage().replaceScene(createScene());
    game.frame(0);
}

/// The launched game, showing a screen with nothing on it. It is twice as wide as the design,
/// so that `scaleX` is 2 and cannot be mistaken for `scaleY` or `minscale`, which are 1.
struct BareScreen : Game {
    BareScreen() : Game({.size = {2048, 768}}) { cutTo(*this, sceneOf<Node>); }

    Node& screen() { return *scene().children().front(); }
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at (" << arg.x << ", " << arg.y << ")";
    return std::hypot(arg.x - x, arg.y - y) < 0.01;
}

/// Matches a list of event times, each to within a frame.
inline auto HappensAt(const std::vector<double>& times) {
    return testing::Pointwise(testing::DoubleNear(Harness::kFrame * 1.01), times);
}

}  // namespace tiffin
