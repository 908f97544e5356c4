#pragma once

#include "engine/input/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/frame/Globals.h"

namespace tiffin {

/// The dish selection: a street four screens wide, with a stall for each dish.
class LevelSelect final : public Layer {
public:
    static ScenePtr createScene() { return sceneOf<LevelSelect>(); }

    LevelSelect();

    void onBackKey() override;

private:
    void addMenuItem();
    void sweepOnFirstVisit();
    void onLevel(Dish dish, Button& stall);
    void Next_Wait(Dish dish);
    void onHome();
    void onMoreGame();
    void checkSchedule();
    void setInputEnabled(bool enabled);

    ScrollView& scrollView;
    Menu& menu;
    Button* moreGamesButton;
    /// Asked for as a dish is chosen, in the moment before its first screen is built.
    std::vector<TexturePtr> kitchenAhead;
};

}  // namespace tiffin
