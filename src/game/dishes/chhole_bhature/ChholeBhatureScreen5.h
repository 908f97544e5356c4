/*
 * Declares a screen whose private methods follow one another through delays and touch callbacks,
 * with the sprites and two counters below as their shared state.
 */
#pragma once

#include "game/kitchen/CookingScreen.h"

namespace tiffin {

/// Rolls out the dough and cuts four discs from it.
class ChholeBhatureScreen5 final : public CookingScreen {
public:
    static ScenePtr createScene() { return sceneOf<ChholeBhatureScreen5>(); }

    ChholeBhatureScreen5();

private:
    void addSprites();
    void dustBoard();
    void bringDough();
    void offerPin();
    void roll();
    void endRolling();
    void offerMold();
    void pressMold();
    void liftMold();
    void putBack(Sprite& tool, Vec2 spot, Vec2 hint, std::function<void()> offerAgain);

    Sprite* dustLayer;
    Sprite* dough;
    Sprite* rollingPin;
    Sprite* doughMold;
    std::vector<Sprite*> cutPieces;
    std::vector<Sprite*> cutMarks;
    int rollCount = 0;
    // Index into both cutPieces and cutMarks; valid only while below their size.
    std::size_t cutIndex = 0;
};

}  // namespace tiffin
