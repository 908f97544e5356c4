/*
 * Sets up the inherited frying screen for three pieces and silences effects at stove-off.
 */
#include "game/dishes/medu_vada/MeduvadaScreen4.h"

namespace tiffin {

MeduvadaScreen4::MeduvadaScreen4()
    : OneByOneFryingScreen({.step = 4,
                            .raw = "mv4_vada1.png",
                            .fried = "mv4_vada_fry.png",
                            .rawSpots = {{{63, 140}, {179, 137}, {137, 74}}},
                            .friedSpots = {{{295, 105}, {355, 103}, {243, 105}}},
                            .voice = "fry it.mp3"}) {}

// The inherited handling runs first, so effects it starts through audio() are stopped too.
void MeduvadaScreen4::onStoveOff() {
    FryingScreen::onStoveOff();
    audio().stopAllEffects();
}

}  // namespace tiffin
