/*
 * Sets up the pan with its butter and chilli layers and gives the dishes the two recipe rows that
 * fill them. The rows belong together, butter first, since the chilli row melts the butter as it
 * starts.
 */
#include "game/kitchen/ToastingScreen.h"

namespace tiffin {

ToastingScreen::ToastingScreen(int step, const Pictures& pictures)
    : BowlStepScreen({.step = step}),
      toastingPan(addStoveAndPan()),
      butterLayer(toastingPan.growingLayer(pictures.butter)),
      meltedButterLayer(toastingPan.growingLayer(pictures.meltedButter)),
      chilliLayer(toastingPan.fadingLayer(pictures.chilli)),
      plate(pantry.thing("vp6_plate.png", {639, 325})) {}

BowlStep ToastingScreen::butterStep() const {
    return {.item = pantry.blueBowl(kUpperSpot, "kp5_blue_butter.png", "kp5_butter.png"),
            .voice = "add butter.mp3",
            .into = butterLayer,
            .arrives = Arrival::withNext};
}

// `melt` shrinks the butter to nothing and grows the pool from the scale of 0 that `growingLayer`
// gave it.
BowlStep ToastingScreen::chilliStep() const {
    return {.item = pantry.shaker(kLowerSpot, kChilliPowder),
            .voice = "add chilli powder.mp3",
            .into = chilliLayer,
            .pourAt = Vec2{460, 600},
            .onStart = [this] { melt(*butterLayer, *meltedButterLayer, 1.5f); }};
}

void ToastingScreen::soakUp() const {
    meltedButterLayer->run(fadeOut(0.8f));
    chilliLayer->run(fadeOut(0.8f));
}

Action ToastingScreen::toss(Sprite* bread, const char* toasted) {
    // The picture is asked for as the action is made, but shown only when the action runs.
    bread->askAheadFor(toasted);
    return sequence(call([=] { bread->setPicture(toasted); }), jumpBy(1, {}, 250));
}

}  // namespace tiffin
