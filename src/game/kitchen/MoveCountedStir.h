#pragma once

#include "game/kitchen/BowlStepScreen.h"
#include "game/kitchen/Mixture.h"

namespace tiffin {

/// The stir of a bowl-step screen. Every move of the spatula over the pan counts; lifting the finger only
/// pauses it. The ingredients blend into the mixture at its first stage.
struct MoveCountedStir {
    /// A box of centred design points. The finger must be strictly inside it.
    struct CentredBox {
        Vec2 low, high;
    };

    enum class OnRelease {
        rest,         ///< the spatula is shown clean again and the food stops pulsing
        keepPulsing,  ///< only the spatula changes
        changeNothing,
    };

    Mixture mixture;
    const char* voice = "mix it well.mp3";
    OnRelease onRelease = OnRelease::rest;

    /// Where the spatula follows the finger, if not in `kPanFollowBox`.
    std::optional<CentredBox> followBox = {};
    /// The design box that the spatula must meet for a move to count.
    Rect area = {285, 428, 280, 280};

    /// The layer that pulses while the spatula is held, if not the mixture; it may simmer on afterwards.
    Sprite* pulsing = nullptr;
    bool simmers = true;
    /// Degrees by which the mixture runs ahead of the ingredients.
    float headStart = 0;
    bool endsUpright = true;
    /// Seconds from the spatula's leaving to the next step.
    float nextStepAfter = 1;

    std::function<void()> onBlend = {};
    std::function<void(int count)> onCount = {};
};

inline constexpr MoveCountedStir::CentredBox kMixingBowlFollowBox{{286, 371}, {509, 603}};
inline constexpr Rect kMixingBowlStirArea{283, 416, 320, 320};

/// A step in which a spatula of its own slides in from the left, for this stir.
BowlStep stirStep(BowlStepScreen& screen, MoveCountedStir stir);

}  // namespace tiffin
