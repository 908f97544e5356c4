/*
 * Lets the child eat the dish by rubbing holes into a picture of it. The full plate is drawn into
 * a surface, the photo is taken from that, and the real food is then hidden, so each hole shows
 * the bare plate below. Input stays off while the banner plays, while the leave alert is open and
 * once the photo button has been pressed. The menu's enabled state also tells the back key whether
 * it may act.
 */
#include "game/stages/Tap_To_Eat.h"

#include "engine/Engine.h"
#include "game/frame/AdmobHelper.h"
#include "game/frame/Bursts.h"
#include "game/frame/Configuration.h"
#include "game/frame/Layout.h"
#include "game/frame/Motions.h"
#include "game/frame/MyAds.h"
#include "game/frame/Sounds.h"
#include "game/kitchen/Serving.h"
#include "game/menus/Furniture.h"
#include "game/menus/LastScreen.h"
#include "game/menus/LevelSelect.h"
#include "game/menus/MusicButton.h"
#include "game/menus/Photo.h"
#include "game/menus/RingAlertExtra.h"

namespace tiffin {
namespace {

constexpr int kBitesForCamera = 7;

// Where the Menu button and the two that drop out of it stand.
constexpr Vec2 kMenuSpot{68, 710};
constexpr Vec2 kHomeSpot{168, 710};
constexpr Vec2 kSoundSpot{268, 710};

}  // namespace

// The order matters: the banner needs the plate's position and switches off the menu, so both must
// exist before dropBanner().
Tap_To_Eat::Tap_To_Eat() : backgrounds(addBackgrounds(*this, Backdrop::counter)) {
    ShowAd(true, false);
    MyAds::addTo(*this);
    addMenuItem();
    addSprites();
    dropBanner();
    scheduleEveryFrame([this] { checkSchedule(); });
}

void Tap_To_Eat::addMenuItem() {
    menu = &add<Menu>(12);
    soundButton = &addButton(*menu, "BT_sound.png", kMenuSpot, [this] { toggleMusic(*soundButton); });
    homeButton = &addButton(*menu, "BT_Home.png", kMenuSpot, [this] { onHome(); });
    moreGamesButton = &addButton(*menu, "BT_Level_MoreApps.png", {956, 710}, [this] { onMoreGame(); });
    // Added after the sound and home buttons, which wait hidden at the same spot.
    menuButton = &addButton(*menu, "BT_Menu.png", kMenuSpot, [this] { onMenu(); });
    cameraButton = &addButton(*menu, "BT_camera.png", {956, 610}, [this] { onNextLevel(); });

    showMusicSetting(*soundButton);
    soundButton->hide();
    homeButton->hide();
    // In debug mode the camera is there from the start, and the seventh bite then reveals nothing.
    cameraButton->setVisible(isDebug);
    cameraButton->run(forever(pulse(0.5f, 0.95f * minscale, 1.05f * minscale)));
}

void Tap_To_Eat::addSprites() {
    // Parked far outside the screen until the first bite moves it to the finger.
    biteMask = &add<Sprite>(-50, "eating.png", Vec2{100000, 100000});
    biteMask->setScale(1.1f * minscale);
    biteMask->setBlend(kBlendErase);

    const Serving& serving = servingOf(LevelNumber);
    plateSprite = &addPicture(*this, serving.plate, scaled(508, serving.height));
    Sprite& foodSprite = addCentred(*plateSprite, serving.food);

    eatSurface = &add<RenderTexture>(10);
    eatSurface->capture({backgrounds.rear, backgrounds.front, plateSprite});
    // Must come between the capture and the hiding of the food: the photo needs the whole dish,
    // and the plate below must end up empty.
    GeneratingRenderTexture2();
    foodSprite.hide();
}

void Tap_To_Eat::GeneratingRenderTexture2() {
    takePhoto(*eatSurface);
}

void Tap_To_Eat::dropBanner() {
    const Vec2 onPlate = plateSprite->position();
    // The x comes from the plate and is already in screen units, so only the height is scaled.
    Sprite& tapBanner = addPicture(*this, "tap_to_eat.png", {onPlate.x, 1200 * scaleY}, 12);
    tapBanner.setGlobalZ(1);
    addCentred(tapBanner, "tap_to_eat1.png", -1).run(forever(rotateBy(5, 360)));

    TouchStatus(false);
    // The wait and the moves take 0.5 + 1 + 3 x 0.75 = 3.75 seconds, and taps count only after
    // that.
    tapBanner.run(sequence(delay(0.5f), call([] { audio().play("tap to eat.mp3"); }), moveTo(1, onPlate),
                           moveTo(0.75f, onPlate - scaled(0, 30)), moveTo(0.75f, onPlate + scaled(0, 30)),
                           moveTo(0.75f, onPlate), vanish(), call([this] { TouchStatus(!isBusy); })));
}

void Tap_To_Eat::TouchStatus(bool on) {
    setTouchEnabled(on);
    menu->setEnabled(on);
}

// Polled each frame. Once the alert reports that it was closed, this undoes what onBackKey() set.
void Tap_To_Eat::checkSchedule() {
    if (!takeAlertClosed()) return;
    isBusy = false;
    TouchStatus(true);
}

void Tap_To_Eat::onTouchBegan(Vec2 point) {
    // The test uses the plate's box, so its corners count as well, and so do repeated taps on a
    // spot already eaten.
    if (!plateSprite->boxContains(point)) return;
    audio().play("eat_sound_effect.mp3");
    addBurst(*this, "biting.plist", point, 14);
    biteMask->setPosition(point);
    eatSurface->capture({biteMask}, ColourMask::alphaOnly);
    // Testing for equality makes this happen at the seventh bite alone; the count simply runs on
    // afterwards.
    if (++biteCount == kBitesForCamera && !cameraButton->isVisible()) revealCamera();
}

void Tap_To_Eat::revealCamera() {
    const auto sparkle = [this] { DelayParticle(Burst::wordless, *cameraButton, cameraButton->centre()); };
    cameraButton->run(sequence(delay(0.5f), appear(), call(sparkle), delay(1), call(Apprication)));
}

void Tap_To_Eat::onBackKey() {
    // A disabled menu means the banner, an alert or a change of scene is under way, so the key is
    // ignored.
    if (!menu->isEnabled()) return;
    TapSound();
    isBusy = true;
    TouchStatus(false);
    RingAlertExtra::open(*this, ExtraAlert::exit, 101);
}

void Tap_To_Eat::onMenu() {
    TapSound();
    // Sound travels by way of the home spot, in two moves of 0.2 seconds. On closing, home waits
    // out the first of them, so both slip back behind the Menu button together after 0.4 seconds.
    if (menuOpen) {
        homeButton->run(sequence(delay(0.2f), moveTo(0.2f, scaled(kMenuSpot)), vanish()));
        soundButton->run(
            sequence(moveTo(0.2f, scaled(kHomeSpot)), moveTo(0.2f, scaled(kMenuSpot)), vanish()));
    } else {
        homeButton->run(sequence(appear(), moveTo(0.2f, scaled(kHomeSpot))));
        soundButton->run(
            sequence(delay(0.2f), placeAt(scaled(kHomeSpot)), appear(), moveTo(0.2f, scaled(kSoundSpot))));
    }
    menuOpen = !menuOpen;
    enableMenu(false);
    menuButton->run(sequence(pulse(0.2f, 1.05f * minscale, minscale), call([this] { enableMenu(true); })));
}

// Blocks just these three during the pulse; TouchStatus() switches the whole menu instead.
void Tap_To_Eat::enableMenu(bool enabled) {
    for (Button* button : {homeButton, soundButton, menuButton}) button->setEnabled(enabled);
}

void Tap_To_Eat::onHome() {
    audio().stopAllEffects();
    TapSound();
    // Keeps a second tap during the fade from starting another change of scene.
    menu->setEnabled(false);
    engine().stage().replaceScene(LevelSelect::createScene(), kFade);
}

void Tap_To_Eat::onMoreGame() {
    clickAndPulse(*moreGamesButton, 1.05f);
    if (isPlayGoogleAccountIndex == 1) AdmobHelper::isInternetConnected();
    AdmobHelper::showMoreApps(configuration::kDeveloperPage);
}

void Tap_To_Eat::onNextLevel() {
    // Effects are stopped before the shutter sounds, or it would be silenced as well.
    audio().stopAllEffects();
    audio().play("camera.mp3");
    isBusy = true;
    TouchStatus(false);
    const auto leave = [] { engine().stage().replaceScene(LastScreen::createScene(), kFade); };
    cameraButton->run(sequence(pulse(0.2f, 0.95f * minscale, minscale), delay(0.001f), call(leave)));
}

}  // namespace tiffin
