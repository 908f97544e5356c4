/*
 * Gives StrainingScreen its three pictures and a locked start, and adds no behaviour of its own.
 */
#include "game/dishes/chhole_bhature/ChholeBhatureScreen2.h"

namespace tiffin {

ChholeBhatureScreen2::ChholeBhatureScreen2()
    : StrainingScreen({.inBowl = "cb2_bowl_waterNew.png",
                       .inSieve = "cb2_bowl_chick_peas.png",
                       .wetness = "cb2_bowl_water.png",
                       .startsLocked = true}) {}

}  // namespace tiffin
