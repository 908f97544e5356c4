/*
 * Supplies ThreeBallScreen with a step number, the heap, three pairs of ball pictures and a voice
 * line; the base class does all the work.
 */
#include "game/dishes/vada_pav/VadaPav_L5.h"

namespace tiffin {

VadaPav_L5::VadaPav_L5()
    : ThreeBallScreen({.step = 5,
                       .heap = "vp5_mashed_potato.png",
                       .balls = {{{"vp5_vada1.png", "vp5_vada1_1.png"},
                                  {"vp5_vada2.png", "vp5_vada2_1.png"},
                                  {"vp5_vada3.png", "vp5_vada3_1.png"}}},
                       .voice = "make potato ball.mp3",
                       .pieceJumpsToFinger = true}) {}

}  // namespace tiffin
