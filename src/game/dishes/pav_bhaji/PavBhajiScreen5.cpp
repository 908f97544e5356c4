/*
 * Configures the inherited slicing screen through its constructor and adds nothing else.
 */
#include "game/dishes/pav_bhaji/PavBhajiScreen5.h"

namespace tiffin {

PavBhajiScreen5::PavBhajiScreen5() : SlicingScreen({.step = 5, .interstitial = true, .reach = 3}) {}

}  // namespace tiffin
