/*
 * Shows the street of stalls and turns a tap on one into the first screen of its dish. `onLevel`
 * records the dish, asks for its pack and, half a second later, has `Next_Wait` change the scene
 * as soon as the pack is there. The ways out of this screen switch input off first, for the menu
 * and the street together, so that a second tap can't start another change. `checkSchedule`
 * switches it on again when an alert has closed.
 */
#include "game/menus/LevelSelect.h"

#include "engine/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "game/frame/AdmobHelper.h"
#include "game/frame/Configuration.h"
#include "game/frame/Layout.h"
#include "game/frame/Motions.h"
#include "game/frame/MyAds.h"
#include "game/frame/Sounds.h"
#include "game/menus/Flow.h"
#include "game/menus/Furniture.h"
#include "game/menus/LoadingScreen.h"
#include "game/menus/MainScreen.h"
#include "game/menus/Street.h"

namespace tiffin {
namespace {

constexpr const char* kHasSeenStreetKey = "FisttimeScroll";

}  // namespace

LevelSelect::LevelSelect()
    : scrollView(add<ScrollView>(0, engine().visibleSize(), kStreetLength * scaleX)), menu(add<Menu>(30)) {
    if (isAdActive) {
        AdManage = true;
        MyAds::addTo(*this);
        AdmobHelper::loadAdmob();
    }
    indexScene = ExitQuestion::leaveDish;

    buildStreet(scrollView.content(), [this](Dish dish, Button& stall) { onLevel(dish, stall); });
    addMenuItem();
    scheduleEveryFrame([this] { checkSchedule(); });
    sweepOnFirstVisit();
}

void LevelSelect::addMenuItem() {
    addButton(menu, "BT_Home.png", {68, 710}, [this] { onHome(); });
    // Kept in a member because `onMoreGame` makes this button pulse.
    moreGamesButton = &addButton(menu, "BT_Level_MoreApps.png", {956, 710}, [this] { onMoreGame(); });
}

/// Shows a new player that the street goes on beyond the screen.
void LevelSelect::sweepOnFirstVisit() {
    if (settings().getBool(kHasSeenStreetKey)) return;
    // With a time of 0 the street jumps to its far end, and the next call glides back to the start
    // in 3 seconds. The order matters: the player must be left at the beginning.
    scrollView.scrollTo(scrollView.maxOffset(), 0);
    scrollView.scrollTo(0, 3);
    settings().setBool(kHasSeenStreetKey, true);
    settings().flush();
}

void LevelSelect::onLevel(Dish dish, Button& stall) {
    // Set before anything is asked for, since the dish's screens read it.
    LevelNumber = dish;
    const std::string pack = "dish-" + std::to_string(static_cast<int>(dish));
    AdmobHelper::fetchDish(static_cast<int>(dish));
    // The kitchen's pictures come with the dish's pack, where the game is fetched in packs.
    AdmobHelper::whenFetched(*this, pack, [this] { kitchenAhead = askAheadForTheKitchen(); });
    TapSound();
    setInputEnabled(false);
    // The pack is waited for twice: above, to start on the pictures as early as possible, and
    // here, to open the screen no sooner than half a second after the tap, which leaves the
    // particles time to show.
    after(0.5f, [this, pack] { AdmobHelper::whenFetched(*this, pack, [this] { Next_Wait(LevelNumber); }); });
    stall.add<ParticleSystem>(50, "Level1_Particle.plist", stall.centre());
    audio().play("particle.mp3");
}

void LevelSelect::Next_Wait(Dish dish) {
    if (ScenePtr first = createDishScreen(dish, 1))
        engine().stage().replaceScene(std::move(first), kPageTurn);
}

void LevelSelect::onHome() {
    audio().stopAllEffects();
    TapSound();
    setInputEnabled(false);
    AdmobHelper::whenFetched(*this, "soon",
                             [] { engine().stage().replaceScene(LoadingScreen::createScene(), kFade); });
}

void LevelSelect::onMoreGame() {
    clickAndPulse(*moreGamesButton, 1.05f);
    AdmobHelper::showMoreApps(configuration::kDeveloperPage);
}

void LevelSelect::onBackKey() {
    // A disabled menu means that a change of scene is already under way or an alert is open, so
    // the key is ignored.
    if (!menu.isEnabled()) return;
    TapSound();
    setInputEnabled(false);
    engine().stage().replaceScene(MainScreen::createScene(), kFade);
}

void LevelSelect::checkSchedule() {
    if (takeAlertClosed()) setInputEnabled(true);
}

void LevelSelect::setInputEnabled(bool enabled) {
    menu.setEnabled(enabled);
    scrollView.setEnabled(enabled);
}

}  // namespace tiffin
