#pragma once

#include "game/kitchen/CookingScreen.h"

namespace tiffin {

/// The design point over the pan at which the hint hand usually waits for a dragged thing.
inline constexpr Vec2 kOverThePan{282, 418};

/// A drag on a bowl-step screen: the pick, following the finger, the drop, and the hop back home when the
/// finger lifts too soon, after which the thing is offered again.
struct Carry {
    Sprite* thing;
    Vec2 home;
    /// What the child touches to take it, if that is not the thing itself: the bowl that a spoon rests on.
    const Node* handle = nullptr;
    float scale = minscale;
    float floor = PosYMove;
    /// Where the hint hand points meanwhile, on the screen; with none, it hides.
    std::optional<Vec2> aim = scaled(kOverThePan);

    /// It stands on the table by its foot, and hangs by its middle only while it is held.
    bool stands = true;
    bool jumpsToFinger = true;
    /// It is lifted above the other things while it is held.
    bool raised = true;
    bool squashesOnReturn = true;
    /// Where the hint hand shows once it is back home; by default, above it.
    std::optional<Vec2> hintOnReturn = {};

    /// The design box that ends the drag when the thing meets it, and what follows.
    std::optional<Rect> dropArea = {};
    std::function<void()> onDrop = {};

    std::function<void()> onPick = {};
    /// In place of following the finger.
    std::function<void(Vec2)> follow = {};
    /// After each move, for drags that end in some other way than at a `dropArea`.
    std::function<void()> onMove = {};
    std::function<void()> onMiss = {};
    /// In place of offering it again.
    std::function<void()> onReturned = {};

    void offerOn(CookingScreen& screen) const;
    /// Starts the drag with a touch that has already been taken.
    void pickUp(CookingScreen& screen, Vec2 finger) const;
};

/// The hop with which a thing returns to its place, and the squash as it lands: one second.
Action hopHome(Vec2 home, float scale = minscale);

}  // namespace tiffin
