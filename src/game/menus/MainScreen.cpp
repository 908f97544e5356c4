/*
 * Builds the start screen, runs its intro and leads from it to the level choice, the web links and
 * two kinds of pop-up. Buttons answer through the menu, while Play and the title are plain sprites
 * tested in `onTouchBegan`, so the layer's touch switch governs those two. An opening pop-up turns
 * that switch off, and `checkSchedule`, which runs every frame, turns it on again once the pop-up
 * has left its closing signal. `isAlertOpen` guards the buttons, the touches and the back key
 * meanwhile.
 */
#include "game/menus/MainScreen.h"

#include "engine/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "game/frame/AdmobHelper.h"
#include "game/frame/Configuration.h"
#include "game/frame/Layout.h"
#include "game/frame/Motions.h"
#include "game/frame/SettingKeys.h"
#include "game/frame/Sounds.h"
#include "game/menus/Furniture.h"
#include "game/menus/LevelSelect.h"
#include "game/menus/MusicButton.h"
#include "game/menus/RingAlertExtra.h"
#include "game/menus/Splash.h"

namespace tiffin {
namespace {

constexpr int kAlertTag = 1005;

// Swings the node about the middle of one edge. Four turns make a round, so 0.5 seconds each rocks
// it once in two seconds.
void rock(Node& node, float secondsEach, float right, float left) {
    node.setAnchor({0.5f, 0});
    node.run(forever(rotateTo(secondsEach, right), rotateTo(secondsEach, 0), rotateTo(secondsEach, left),
                     rotateTo(secondsEach, 0)));
}

}  // namespace

MainScreen::MainScreen() : menu(add<Menu>(10)) {
    if (isAdActive) AdmobHelper::hideAd();
    addStretched(*this, "splash_bg.png");
    addMenuItem();
    title = &addSplashTitle(*this);
    addSplashFood(*this);
    addPlayButton();

    // Touches wait three seconds, until Play has finished growing (2.5 + 0.5). The welcome, begun
    // at 1 and held busy for 1.96, is over by 2.96, so a tap on the title cannot overlap it.
    setTouchEnabled(false);
    after(1, [this] { DelaySound("welcome_splash.mp3", 1.96f); });
    after(1.2f, [] { audio().play("whoo_came.mp3"); });
    after(3, [this] { setTouchEnabled(true); });

    // Needs `soundButton`, which `addMenuItem` has set, because it also changes that button's
    // picture.
    SoundChecking();
    scheduleEveryFrame([this] { checkSchedule(); });
}

void MainScreen::addMenuItem() {
    const auto opens = [](const char* link) { return [link] { AdmobHelper::showMoreApps(link); }; };
    soundButton = &addMenuButton("BT_sound.png", {1200, 630}, [this] { onSound(); });
    Button& moreGamesButton =
        addMenuButton("BT_Level_MoreApps.png", {1200, 530}, opens(configuration::kDeveloperPage));
    Button& rateButton = addMenuButton("BT_Splash_Rateus.png", {100, 1500}, opens(configuration::kStorePage));
    Button& infoButton = addMenuButton("BT_info.png", {1200, 430}, [this] { onSocial(); });

    for (Button* button : {soundButton, &moreGamesButton, &infoButton}) rock(*button, 0.5f, 4, -4);
    rateButton.run(forever(scaleTo(0.5f, 0.96f * minscale), scaleTo(0.2f, 0.9f * minscale, minscale)));

    // The buttons were placed outside the visible area and slide in. The last arrive at 2.5
    // seconds, within the intro.
    soundButton->run(sequence(delay(1.4f), moveTo(1, scaled(965, 630))));
    moreGamesButton.run(sequence(delay(1.5f), moveTo(1, scaled(965, 530))));
    rateButton.run(sequence(delay(1.5f), moveTo(1, scaled(100, 712))));
    infoButton.run(sequence(delay(1.5f), moveTo(1, scaled(965, 430))));
}

Button& MainScreen::addMenuButton(std::string_view picture, Vec2 designPoint, std::function<void()> onClick) {
    Button& button = addButton(menu, picture, designPoint);
    // The handler is set after the button is made, since it needs a reference to that button for
    // the pulse. A tap during a pop-up is dropped before any sound or movement.
    button.setOnClick([this, &button, onClick = std::move(onClick)] {
        if (isAlertOpen()) return;
        clickAndPulse(button, 1.05f);
        onClick();
    });
    return button;
}

void MainScreen::addPlayButton() {
    const float m = minscale;
    playButton = &add<Sprite>(6, "play.png", scaled(497, 344));
    playButton->setScale(0);
    rock(playButton->add<Sprite>(0, "play1.png", Vec2{94, 30}), 0.3f, 6, -9);

    // The first beat of its pulse is what grows it from nothing.
    playButton->run(sequence(
        delay(2.5f), forever(scaleTo(0.5f, m, 0.9f * m), scaleTo(0.2f, 0.9f * m, m), scaleTo(0.2f, m))));
}

// The flag is cleared by the clock and not by the player, so `seconds` has to match the length of
// the recording. Calls must not overlap, or the first timer would clear the flag while the second
// line is still being spoken.
void MainScreen::DelaySound(std::string_view line, float seconds) {
    audio().play(line);
    isSoundBusy = true;
    after(seconds, [this] { isSoundBusy = false; });
}

// Starts the tune only if none is playing, so arriving here with music on does not restart it.
void MainScreen::SoundChecking() {
    if (!isMusicOn()) {
        audio().stopMusic();
    } else if (!audio().isMusicPlaying()) {
        playBackgroundMusic();
    }
    showMusicSetting(*soundButton);
}

void MainScreen::onTouchBegan(Vec2 point) {
    if (isAlertOpen()) return;
    if (playButton->boxContains(point) && !isPlayUsed) {
        onPlay();
    } else if (title->boxContains(point) && !isSoundBusy) {
        DelaySound("title.mp3", 1.33f);
    }
}

void MainScreen::onPlay() {
    // Outlasts the touch switch: even if `checkSchedule` turns touches on again, Play cannot start
    // a second page turn.
    isPlayUsed = true;
    setTouchEnabled(false);
    audio().play("particle.mp3");
    TapSound();
    playButton->add<ParticleSystem>(0, "comp_star.plist", Vec2{85, 85});
    playButton->run(sequence(scaleTo(0.2f, minscale, 0.95f * minscale), scaleTo(0.2f, 1.15f * minscale)));
    // The second's wait lets the burst and the 0.4 seconds of scaling be seen before the screen
    // changes.
    after(1, [this] {
        AdmobHelper::whenFetched(
            *this, "street", [] { engine().stage().replaceScene(LevelSelect::createScene(), kPageTurn); });
    });
}

/// Unlike the kitchen's button, this one starts the tune from its beginning.
void MainScreen::onSound() {
    // Stopping first is what makes `SoundChecking` find no music and start the tune afresh. The
    // setting must be flipped before that call, which reads it.
    audio().stopMusic();
    settings().setBool(kMusicOnKey, !isMusicOn());
    SoundChecking();
}

void MainScreen::onSocial() {
    setTouchEnabled(false);
    openAlert(ExtraAlert::social, 105);
}

void MainScreen::onBackKey() {
    if (isAlertOpen()) return;
    AdmobHelper::isAvailAd();
    // Set before the alert is opened, because its constructor reads this to choose the question.
    indexScene = ExitQuestion::quitGame;
    TapSound();
    setTouchEnabled(false);
    openAlert(ExtraAlert::exit, 101);
}

/// A host that fetches the pop-ups' pictures after the start screen's may not have them yet.
void MainScreen::openAlert(ExtraAlert content, int z) {
    // Covers the wait for the pictures, when there is no child with the tag yet. It is cleared
    // just before the alert is added, in the same callback, so no frame falls between the two
    // states.
    isAlertComing = true;
    AdmobHelper::whenFetched(*this, "soon", [this, content, z] {
        isAlertComing = false;
        RingAlertExtra::open(*this, content, z, kAlertTag);
    });
}

bool MainScreen::isAlertOpen() const {
    return isAlertComing || childWithTag(kAlertTag) != nullptr;
}

void MainScreen::checkSchedule() {
    if (takeAlertClosed()) setTouchEnabled(true);
}

}  // namespace tiffin
