/*
 * Runs the base class's slicing as step 7, without an interstitial.
 */
#include "game/dishes/vada_pav/VadaPav_L7.h"

namespace tiffin {

VadaPav_L7::VadaPav_L7() : SlicingScreen({.step = 7, .interstitial = false, .reach = 1}) {}

}  // namespace tiffin
