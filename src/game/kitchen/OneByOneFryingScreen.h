#pragma once

#include "game/kitchen/FryingScreen.h"

namespace tiffin {

/// Frying in which each piece is tossed in, lifted out and served before the next is taken.
class OneByOneFryingScreen : public FryingScreen {
protected:
    explicit OneByOneFryingScreen(const FryingRecipe& recipe);

private:
    void offerPiece() override;
    bool liftPiece() override;
    Serving serving() const override;
    void continueFrying() override;

    const PanPiece inPan;
};

}  // namespace tiffin
