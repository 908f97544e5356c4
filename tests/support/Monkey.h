#pragma once

#include "support/Harness.h"

namespace tiffin {

/// Plays as a toddler does: taps and drags anything, grabs things as they swing in, lets go anywhere, leans
/// on the glass with more fingers, presses the back key, and puts the tablet down and picks it up again.
class Monkey {
public:
    Monkey(Harness& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// Does one such thing. The finger may stay down afterwards.
    void act();

    float between(float low, float high) { return random_.between(low, high); }

private:
    Vec2 anywhere();
    /// A point on one of the pictures that can be seen.
    Vec2 onSomething();
    void wander(Vec2 to);

    Harness& game_;
    Random random_;
};

}  // namespace tiffin
