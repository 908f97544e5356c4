#pragma once

#include <functional>
#include <optional>

#include "game/frame/Globals.h"
#include "game/frame/Motions.h"
#include "game/frame/Pours.h"

namespace tiffin {

/// The design boxes over the pan that a dragged thing must reach on a bowl-step screen.
inline constexpr Rect kNarrowDropArea{285, 428, 100, 100};
inline constexpr Rect kWideDropArea{287, 393, 150, 150};

/// The design points where most things wait their turn.
inline constexpr Vec2 kUpperSpot{632, 482};
inline constexpr Vec2 kLowerSpot{744, 197};
inline constexpr Vec2 kCornerSpot{800, 140};
inline constexpr Vec2 kOilSpot{645, 351};
inline constexpr Vec2 kLidSpot{714, 197};

/// Something that the child drags to the pan, with the habits of its kind. Made by the `Pantry`.
struct Item {
    Sprite* sprite = nullptr;
    /// Where it waits, on the screen, and beyond which edge it is parked until then.
    Vec2 home = {};
    Side parked = Side::right;
    /// The lowest design height to which it can be dragged.
    float floor = PosYMove;

    /// Plays its pour and returns the seconds that takes; `pourPoint` is a centred design point.
    std::function<float(const Pour&)> pour = {};
    Vec2 pourPoint = {};

    /// On bowl-step screens: the design box that it must reach.
    Rect dropArea = kNarrowDropArea;

    /// On tool-step screens: its pictures in and out of the hand, if it has a cap or a flap ...
    const char* openPicture = nullptr;
    const char* closedPicture = nullptr;
    /// ... and its z-orders in and out of the hand, if picking it up changes them.
    std::optional<int> heldZ = {};
    std::optional<int> releasedZ = {};
};

/// How a step's item gets onto the table.
enum class Arrival {
    waiting,   ///< it came in with the item before
    alone,     ///< it comes in now
    withNext,  ///< it comes in now, and brings the next step's item along
};

}  // namespace tiffin
