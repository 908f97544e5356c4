#pragma once

#include "game/kitchen/FryingScreen.h"

namespace tiffin {

/// Dips the three balls in batter and fries them together.
class VadaPav_L6 final : public FryingScreen {
public:
    static ScenePtr createScene() { return sceneOf<VadaPav_L6>(); }

    VadaPav_L6();

private:
    void offerPiece() override;
    bool liftPiece() override;
    Serving serving() const override;
    void continueFrying() override;

    void dip();
    void offerBatteredBall();
    void onBallInOil();

    std::vector<PanPiece> panVadas;
    Item batterBowl;
    Sprite* batterSplash;
    int panCount = 0;
};

}  // namespace tiffin
