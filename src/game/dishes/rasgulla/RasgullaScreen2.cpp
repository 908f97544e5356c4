/*
 * Supplies three pictures to the inherited straining screen, with no logic of its own.
 */
#include "game/dishes/rasgulla/RasgullaScreen2.h"

namespace tiffin {

RasgullaScreen2::RasgullaScreen2()
    : StrainingScreen(
          {.inBowl = "rs1_ani3.png", .inSieve = "rs2_bowl_chenna.png", .wetness = "rs2_bowl_chenna1.png"}) {}

}  // namespace tiffin
