#pragma once

#include "game/kitchen/CookingScreen.h"

namespace tiffin {

/// The stove, with the sliding knob that lights it and puts it out.
class Stove {
public:
    /// Where the knob rests when off and when on, in the stove's space.
    struct KnobTravel {
        Vec2 off;
        Vec2 on;
    };

    Stove(CookingScreen& screen, KnobTravel travel);

    const Sprite& base() const { return stoveBase; }

    /// Offers the knob for one tap, which turns the flame on or off and then calls `onTurned`.
    /// The tap hand shows after `hintAfter` seconds, unless the child has been quicker.
    void armKnob(std::function<void()> onTurned, float hintAfter = 0);

private:
    void turn();

    CookingScreen& screen;
    KnobTravel travel;
    Sprite& stoveBase;
    Sprite& stoveFlame;
    Sprite& stoveKnob;
    Sprite& knobHand;
    bool isLit = false;
};

}  // namespace tiffin
