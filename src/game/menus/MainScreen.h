#pragma once

#include "engine/input/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "game/frame/Globals.h"

namespace tiffin {

/// The start screen. In an intro of four seconds the food, the title and the buttons arrive.
class MainScreen final : public Layer {
public:
    static ScenePtr createScene() { return sceneOf<MainScreen>(); }

    MainScreen();

    void onTouchBegan(Vec2 point) override;
    void onBackKey() override;

private:
    void addMenuItem();
    Button& addMenuButton(std::string_view picture, Vec2 designPoint, std::function<void()> onClick);
    void addPlayButton();
    void DelaySound(std::string_view line, float seconds);
    void SoundChecking();

    void onPlay();
    void onSound();
    void onSocial();
    void openAlert(ExtraAlert content, int z);
    bool isAlertOpen() const;
    void checkSchedule();

    Menu& menu;
    Button* soundButton;
    Sprite* title;
    Sprite* playButton;
    bool isPlayUsed = false;
    bool isAlertComing = false;
    /// The welcome or the title is being spoken.
    bool isSoundBusy = false;
};

}  // namespace tiffin
