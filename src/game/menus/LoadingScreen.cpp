/*
 * Plays the loading animation and its sounds on a fixed clock and fades to the main screen after 8
 * seconds; the constructor schedules it all at once.
 */
#include "game/menus/LoadingScreen.h"

#include "engine/Engine.h"
#include "engine/effects/Skeleton.h"
#include "game/frame/AdmobHelper.h"
#include "game/frame/Layout.h"
#include "game/frame/Motions.h"
#include "game/menus/MainScreen.h"

namespace tiffin {
namespace {

/// A sound that the animation is timed to: first heard at `start`, `times` in all.
struct Cue {
    const char* sound;
    float start;
    int times = 1;
    float interval = 0;
};

constexpr Cue kCues[] = {
    {"main panel tap.mp3", 0, 9, 0.41f},
    {"cake_tap.mp3", 3.68f},
    {"item go woosh.mp3", 5.1f, 6, 0.5f},
    {"Char_jump.mp3", 8.1f},  // during the fade
};

}  // namespace

LoadingScreen::LoadingScreen() {
    AdmobHelper::hideAd();
    addSprites();
    playCues();
    after(8, [] { engine().stage().replaceScene(MainScreen::createScene(), kFade); });
}

void LoadingScreen::addSprites() {
    addStretched(*this, "loading_bg.png");
    addPicture(*this, "loading_rays.png", scaled(512, 325)).run(forever(rotateBy(5, 360)));

    auto& food = add<Skeleton>(0, "food_loading_screen.json", "food_loading_screen.atlas", scaled(512, -20));
    food.setScale(minscale);
    food.play("loading_ani");
}

void LoadingScreen::playCues() {
    // Each playing gets its own timer: the first cue sounds at 0, 0.41 and so on up to 8 * 0.41 =
    // 3.28 seconds. The timers hold a reference to the cue, which stays valid because `kCues` is a
    // constant at namespace scope, not a local.
    for (const Cue& cue : kCues) {
        for (int i = 0; i < cue.times; ++i)
            after(cue.start + i * cue.interval, [&cue] { audio().play(cue.sound); });
    }
}

}  // namespace tiffin
