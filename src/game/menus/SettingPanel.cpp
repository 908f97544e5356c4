/*
 * Provides the buttons above a cooking screen and the ways out of it. The newest panel is
 * reachable through the global `Setting`, and `ViewDone` makes it celebrate and uncover Next.
 * Clicks pass through one wrapper that drops them while the exit alert is open. Leaving by Home or
 * Next first disables the whole menu, which also silences the back key.
 */
#include "game/menus/SettingPanel.h"

#include <array>

#include "engine/Engine.h"
#include "game/frame/AdmobHelper.h"
#include "game/frame/Bursts.h"
#include "game/frame/Configuration.h"
#include "game/frame/Layout.h"
#include "game/frame/Motions.h"
#include "game/frame/Sounds.h"
#include "game/menus/Flow.h"
#include "game/menus/Furniture.h"
#include "game/menus/LevelSelect.h"
#include "game/menus/MusicButton.h"
#include "game/menus/RingAlertExtra.h"

namespace tiffin {
namespace {

// The alert is added under this tag, and `isAlertOpen` looks for it, so both must use the same
// one.
constexpr int kAlertTag = 1001;
constexpr Vec2 kMenuSpot{68, 700};

constexpr std::array<const char*, kDishCount> kFoodConfetti{
    "food_particle1.png", "food_particle2.png", "food_particle3.png", "food_particle4.png",
    "food_particle5.png", "food_particle6.png", "food_particle7.png",
};

}  // namespace

SettingPanel& SetttingPanel(Node& parent) {
    Setting = &parent.add<SettingPanel>(50);
    return *Setting;
}

// Sound and Home come first, so that they wait underneath the Menu button.
SettingPanel::SettingPanel()
    : menu(add<Menu>(12)),
      soundButton(addPanelButton("BT_sound.png", kMenuSpot, [this] { toggleMusic(soundButton); })),
      homeButton(addPanelButton("BT_Home.png", kMenuSpot, [this] { onHome(); })),
      moreGamesButton(addPanelButton("BT_Level_MoreApps.png", {956, 700}, [this] { onMoreGames(); })),
      menuButton(addPanelButton("BT_Menu.png", kMenuSpot, [this] { onMenu(); })),
      nextButton(addPanelButton("BT_Level_Next.png", {956, 600}, [this] { onNextLevel(); })) {
    soundButton.hide();
    homeButton.hide();
    nextButton.hide();
    // Next is switched off as well as hidden, and `ViewDone` has to undo both.
    nextButton.setEnabled(false);

    showMusicSetting(soundButton);
    if (!isMusicOn()) {
        // Paused and not stopped, so that `toggleMusic` can take the tune up again.
        audio().pauseMusic();
    } else if (!audio().isMusicPlaying()) {
        playBackgroundMusic();
    }
}

SettingPanel::~SettingPanel() {
    // A newer panel may already have taken the global over, and its pointer must survive this
    // one's end.
    if (Setting == this) Setting = nullptr;
}

Button& SettingPanel::addPanelButton(std::string_view picture, Vec2 designPoint,
                                     std::function<void()> onClick) {
    return addButton(menu, picture, designPoint, [this, onClick = std::move(onClick)] {
        if (!isAlertOpen()) onClick();
    });
}

bool SettingPanel::isAlertOpen() const {
    return childWithTag(kAlertTag) != nullptr;
}

void SettingPanel::ViewDone() {
    // Counts every call, so the screen can report more than one finished piece of work.
    ++timesDone_;
    nextButton.show();
    nextButton.setEnabled(true);
    audio().play("particle.mp3");
    addBurst(*this, "starSuccess.plist", nextButton.position());

    auto& confetti = add<ParticleSystem>(50, "successHotDogs.plist", scaled(512, 60));
    confetti.setScale({scaleX, scaleY});
    // Levels count from 1: level 3 takes index 2, food_particle3.png. A level outside the table
    // makes `at` throw.
    const char* food = kFoodConfetti.at(static_cast<int>(LevelNumber) - 1);
    // The sprite is created far off the screen because only its texture is wanted, for the
    // particles.
    confetti.setTexture(CreatSprite(*this, food, {50000, 5000}, 1).texture());
}

void SettingPanel::onBackKey() {
    // A disabled menu means that the panel is already leaving, so no alert may open over the page
    // turn.
    if (isAlertOpen() || !menu.isEnabled()) return;
    TapSound();
    RingAlertExtra::open(*this, ExtraAlert::exit, 101, kAlertTag);
}

void SettingPanel::onMenu() {
    TapSound();
    if (isMenuOpen) {
        // Home and Sound slide back to the Menu button's spot and vanish there. When opening, they
        // have to appear before they move.
        homeButton.run(sequence(moveTo(0.2f, scaled(kMenuSpot)), vanish()));
        soundButton.run(sequence(moveTo(0.2f, scaled(kMenuSpot)), vanish()));
    } else {
        homeButton.run(sequence(appear(), moveTo(0.2f, scaled(178, 700))));
        soundButton.run(sequence(appear(), moveTo(0.2f, scaled(288, 700))));
    }
    // All three stay off until the Menu button's pulse ends, or a quick second tap could start the
    // opposite moves on top of these.
    setDropDownEnabled(false);
    menuButton.run(
        sequence(pulse(0.1f, 1.05f * minscale, minscale), call([this] { setDropDownEnabled(true); })));
    isMenuOpen = !isMenuOpen;
}

void SettingPanel::setDropDownEnabled(bool enabled) {
    for (Button* button : {&homeButton, &soundButton, &menuButton}) button->setEnabled(enabled);
}

void SettingPanel::onHome() {
    prepareToLeave();
    engine().stage().replaceScene(LevelSelect::createScene(), kPageTurn);
}

void SettingPanel::onMoreGames() {
    clickAndPulse(moreGamesButton, 0.9f);
    AdmobHelper::showMoreApps(configuration::kDeveloperPage);
}

void SettingPanel::onNextLevel() {
    prepareToLeave();
    if (ScenePtr next = createDishScreen(LevelNumber, SubView + 1))
        engine().stage().replaceScene(std::move(next), kPageTurn);
}

void SettingPanel::prepareToLeave() {
    // Effects stop first so that the tap itself is still heard. The menu is then disabled, so a
    // second tap cannot ask for another screen.
    audio().stopAllEffects();
    TapSound();
    menu.setEnabled(false);
}

}  // namespace tiffin
