/*
 * Configures the inherited three-ball screen with a heap, a voice line and three balls that share
 * one look.
 */
#include "game/dishes/rasgulla/RasgullaScreen3.h"

namespace tiffin {
namespace {

constexpr ThreeBallRecipe::Ball kBall{"rs3_rasgulla1.png", "rs3_rasgulla2.png"};

}  // namespace

RasgullaScreen3::RasgullaScreen3()
    : ThreeBallScreen({.step = 3,
                       .heap = "rs2_bowl_chenna.png",
                       .balls = {kBall, kBall, kBall},
                       .voice = "make ball from dough1.mp3"}) {}

}  // namespace tiffin
