/*
 * Configures the inherited three-ball screen and adds no behaviour of its own.
 */
#include "game/dishes/medu_vada/MeduvadaScreen3.h"

namespace tiffin {
namespace {

// One pair of pictures serves for the three balls, so changing it here changes them all.
constexpr ThreeBallRecipe::Ball kVada{"mv3_vada1.png", "mv3_vada2_1.png"};

}  // namespace

MeduvadaScreen3::MeduvadaScreen3()
    : ThreeBallScreen({.step = 3,
                       .heap = "mv2_bowl_ani3N.png",
                       .balls = {kVada, kVada, kVada},
                       .slots = {{{120, 260}, {120, 121}, {308, 188}}},
                       .rolledByHand = false}) {}

}  // namespace tiffin
