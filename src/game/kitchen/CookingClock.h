#pragma once

#include "engine/effects/Skeleton.h"
#include "engine/scene/Sprite.h"

namespace tiffin {

/// The clock that runs over the dimmed kitchen while something cooks under the lid. Both start hidden.
struct CookingClock {
    /// `at` is a design point.
    CookingClock(Node& screen, Vec2 at, int dimZ, int clockZ);

    void start() const;
    /// Silences the ticking, and any other effect with it.
    void ring() const;

    Sprite* dimScreen;
    Skeleton* clockSkeleton;
};

}  // namespace tiffin
