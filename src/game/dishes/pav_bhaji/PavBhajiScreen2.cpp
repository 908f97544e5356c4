/*
 * Hands the inherited straining screen its three pictures and adds no behaviour of its own.
 */
#include "game/dishes/pav_bhaji/PavBhajiScreen2.h"

namespace tiffin {

PavBhajiScreen2::PavBhajiScreen2()
    : StrainingScreen({.inBowl = "pb2_bowl_potatoNew.png",
                       .inSieve = "pb2_bowl_potato.png",
                       .wetness = "cb2_bowl_water.png"}) {}

}  // namespace tiffin
