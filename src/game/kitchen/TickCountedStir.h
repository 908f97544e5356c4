#pragma once

#include "game/kitchen/Mixture.h"
#include "game/kitchen/ToolStepScreen.h"

namespace tiffin {

/// The stir of a tool-step screen. It counts at most one tick each half second while the spatula moves on
/// the pan, so it takes a fixed time however fast the child is.
struct TickCountedStir {
    Mixture mixture;

    const char* restingPicture = "spatula_1.png";
    const char* stirringPicture = "spatula_1_1.png";
    /// The centred design point that the spatula hops to, and the design point of its hint.
    Vec2 landing = {427, 448};
    Vec2 hint = {363, 521};
    /// The design box within which the spatula follows the finger.
    Rect followBox = kPanFollowBox;
    bool jumpsToFinger = true;
    /// The mixture bobs whenever the spatula leaves it.
    bool simmers = true;

    /// Which move on the pan, counted from 1, hides the loose ingredients and stops the oil's bubbles.
    int blendsAtContact = 1;
    ParticleSystem* bubbles = nullptr;

    /// At each move on the pan, and at each tick.
    std::function<void()> onContact = {};
    std::function<void()> onTick = {};
};

/// A step in which a spatula of its own hops in from the right, for this stir.
ToolStep stirStep(ToolStepScreen& screen, TickCountedStir stir);

/// Bobs a layer about `rest` for ever.
void simmer(Sprite& layer, Vec2 rest);
/// Takes a little from a layer's opacity, as oil or butter is stirred away.
void thinOut(Sprite& layer);

}  // namespace tiffin
