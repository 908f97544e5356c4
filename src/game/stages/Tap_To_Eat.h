#pragma once

#include "engine/input/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "game/kitchen/Scenery.h"

namespace tiffin {

/// The end of every dish: each tap bites a piece out of it, and after seven the camera appears.
/// The photo is taken as the screen is made, while the dish is still whole.
class Tap_To_Eat final : public Layer {
public:
    static ScenePtr createScene() { return sceneOf<Tap_To_Eat>(); }

    Tap_To_Eat();

    void onTouchBegan(Vec2 point) override;
    void onBackKey() override;

private:
    void addMenuItem();
    void addSprites();
    void dropBanner();
    void GeneratingRenderTexture2();
    void revealCamera();

    void TouchStatus(bool on);
    void checkSchedule();

    void onMenu();
    void enableMenu(bool enabled);
    void onHome();
    void onMoreGame();
    void onNextLevel();

    const Backgrounds backgrounds;
    Sprite* biteMask;
    /// A picture of the kitchen with the food in it. Under it lies the empty plate, which bites uncover.
    RenderTexture* eatSurface;
    Sprite* plateSprite;

    Menu* menu;
    Button* menuButton;
    Button* soundButton;
    Button* homeButton;
    Button* moreGamesButton;
    Button* cameraButton;

    int biteCount = 0;
    bool menuOpen = false;
    /// The leave alert is open or the screen is on its way out: the banner must not switch input back on.
    bool isBusy = false;
};

}  // namespace tiffin
