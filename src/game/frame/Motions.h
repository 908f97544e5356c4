#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"

// The slides and wobbles that every screen shares.

namespace tiffin {

/// Moves into and within a dish turn the page; the others fade.
inline constexpr Transition kPageTurn{Transition::Kind::pageTurn, 0.5f};
inline constexpr Transition kFade{Transition::Kind::fade, 0.5f};

enum class Side { left = 1, right, below, above };

enum class Entry {
    slideFromLeft = 1,  ///< 1.4 s, and never a bounce
    swingFromRight,     ///< 2.7 s: tilts on the way and hops upright
    riseFromBelow,      ///< 1.6 s, and stays turned by -30 degrees
    dropFromAbove,      ///< 1.4 s
    swingFromLeft,      ///< 2.7 s
};

/// Parks the node off the screen, at once.
void CommonExitEffect(Node& node, Side side);
/// Brings a parked node back. A bounce is a 0.2 s pulse on arrival.
void CommonEntryEffect(Node& node, Entry entry, bool bounce);
/// Slides the node off the screen in 0.8 s.
void CommonExitWithEffect(Node& node, Side side);

/// Simmering: stops the node's actions and jiggles it for ever.
void EffectMove(Node& node);
/// Being stirred: squashes it for ever, beside whatever else it does. The squash alone can be stopped by
/// the id.
ActionId EffectSpoon(Node& node);
void EffectSpoonStop(Node& node, bool wobble);
/// One second of jelly wobble that ends at `restingScale`.
void JallyEffet(Node& node, float restingScale);

/// To `peak` and back to `rest`, `secondsEach` each way.
Action pulse(float secondsEach, float peak, float rest);
/// The little squash with which a thing of that scale lands.
Action landingSquash(float scale);
/// One round of `EffectSpoon`.
Action stirringSquash();

}  // namespace tiffin
