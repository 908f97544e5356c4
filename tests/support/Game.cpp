#include "support/Game.h"

#include "app/EntryPoint.h"
#include "game/frame/Layout.h"
#include "game/menus/Photo.h"
#include "game/menus/SettingPanel.h"
#include "support/Cook.h"

namespace tiffin {
namespace {

/// Gives each variable back the value that it had when this was first called.
template <auto&... variables>
void restore() {
    static const std::tuple atStart{variables...};
    std::tie(variables...) = atStart;
}

/// A process launches the game once, but a test program launches it again and again.
void forgetEarlierLaunch() {
    restore<LevelNumber, SubView, RingIndex, AlertIndexEx, indexScene, AlertIndex, isAdActive, AdManage,
            ShowAddWork, BannerSec, WhichGame, BannerNo, isDebug, photoSaves>();
    IsBannerShow = false;
    isAvail = false;
}

}  // namespace

Game::Game(const HarnessOptions& options) : Harness(options) {
    forgetEarlierLaunch();
    engine().launch(tiffinTimeMain(engine().system()));
}

void Game::open(Dish dish, int number) {
    // What the dish selection would have left behind.
    LevelNumber = dish;
    indexScene = ExitQuestion::leaveDish;

    ScenePtr screen = createDishScreen(dish, number);
    if (!screen) throw std::out_of_range("the dish has no screen " + std::to_string(number));
    engine().stage().replaceScene(std::move(screen));
    frame(0);
}

bool Game::cook() {
    return Cook(*this).finishScreen();
}

void Game::arrive() {
    waitUntil([] { return !engine().stage().isChangingScene(); });
}

bool Game::goOn(const Node& button) {
    const Scene* before = &scene();
    tap(button);
    if (!waitUntil([&] { return &scene() != before; }, 3)) return false;
    arrive();
    return true;
}

bool Game::chooseDish(int dish) {
    wait(3.5);  // the first visit sweeps along the street
    const Node& stall = *findAll("BT_selection" + std::to_string(dish) + ".png").at(0);
    for (int swipes = 0; swipes < 20 && middleOf(stall).x > 900 * scaleX; ++swipes) {
        down(scaled(700, 40));
        slide(scaled(300, 40));
        wait(0.5);  // a finger at rest does not fling
        up();
    }
    return goOn(stall);
}

void Game::afterFrame() {
    if (std::exchange(doneSeenOn_, &scene()) != &scene()) doneSeen_ = 0;
    if (Setting && Setting->parent()->parent() == &scene()) {
        for (; doneSeen_ < Setting->timesDone(); ++doneSeen_) record("done");
    }
    if (onFrame) onFrame();
}

}  // namespace tiffin
