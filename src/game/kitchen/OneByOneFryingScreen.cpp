/*
 * Supplies the steps for frying one piece at a time, with the single pan piece inPan standing in
 * for each raw piece in turn. A drop tosses it into the oil, and after spatulaWait the spatula is
 * offered; lifting shrinks its raw picture to nothing.
 */
#include "game/kitchen/OneByOneFryingScreen.h"

namespace tiffin {

OneByOneFryingScreen::OneByOneFryingScreen(const FryingRecipe& recipe)
    : FryingScreen(recipe), inPan(addPanPiece(recipe.raw)) {
    addOilSheen();
    fry(spatula, /*locksTouches=*/true);
}

void OneByOneFryingScreen::offerPiece() {
    const auto askForSpatula = [this] {
        offerSpatula();
        hintThenTouches(spatula.home + scaled(0, 180));
    };
    const auto toss = [=, this] { tossIntoOil(inPan, [=, this] { after(spatulaWait(), askForSpatula); }); };
    offerRawPieces({.dropArea = kWideDropArea, .onDrop = toss});
}

bool OneByOneFryingScreen::liftPiece() {
    if (!reaches(inPan)) return false;
    inPan.raw->setScale(0);
    return true;
}

FryingScreen::Serving OneByOneFryingScreen::serving() const {
    return {.aim = scaled(853, 637),
            .area = {820, 554, 150, 150},
            .over = scaled(939, 744),
            .burst = scaled(830, 556),
            .flips = true};
}

void OneByOneFryingScreen::continueFrying() {
    // The same two sprites serve the next piece, so the raw one must be opaque and the fried one
    // clear before another is offered.
    inPan.raw->setOpacity(255);
    inPan.fried->setOpacity(0);
    offerPiece();
}

}  // namespace tiffin
