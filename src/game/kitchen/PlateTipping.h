#pragma once

#include "game/kitchen/BowlStepScreen.h"

// Tipping food from a plate into the pan.

namespace tiffin {

/// The plate is dragged to the pan, hops to its edge and tilts; then `onTipped` takes over.
BowlStep tipPlateStep(const Item& plate, const char* voice, std::function<void()> onTipped,
                      Prompt prompt = {});

/// Slides a piece off the tipped plate to where its hidden twin lies in the pan, and swaps the two.
void slideIntoPan(Sprite& onPlate, Sprite& inPan, float seconds);

/// Levels the empty plate, takes it home by `journey`, slides it off the screen and hides it. It keeps the
/// anchor by which it was held, so it does not leap.
void clearAway(const Item& plate, Action journey);
/// The same, standing on its anchor again as it was on the table, with the usual hop and a short rest.
void clearAway(const Item& plate);

}  // namespace tiffin
