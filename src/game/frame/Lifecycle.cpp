/*
 * Prepares the state that screens rely on at launch, then switches animation and sound as the
 * program leaves and returns. The screen is measured before the first scene is built, because the
 * layout helpers multiply by the factors set here. First-run defaults are written once and guarded
 * by a stored flag, so later launches keep the player's settings.
 */
#include "game/frame/Lifecycle.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/frame/Layout.h"
#include "game/frame/SettingKeys.h"
#include "game/frame/Sounds.h"

namespace tiffin {
namespace {

// True once the defaults have been written, so a reading of false is what marks a first launch.
constexpr const char* kHasRunKey = "isFirstTime";
constexpr const char* kEffectsOnKey = "isEffectVolume";

/// The game reads few of these itself; the host may read the others.
void setUpFirstRun() {
    settings().setInt("getPosterTurnIndex", 1);
    settings().setBool(kMusicOnKey, true);
    settings().setBool(kEffectsOnKey, true);
    settings().setBool(kHasRunKey, true);
    playBackgroundMusic();
    settings().setInt("WhichLevel", 1);
    settings().setInt("TotalGameCoin", 0);
    settings().setInt("HintCount", 0);
    for (int level = 1; level <= 200; ++level)
        settings().setBool("isLevel_Next" + std::to_string(level), false);
    settings().setBool(kAnyRewardKey, false);
    settings().setBool("FirstHint", false);
}

void measureScreen() {
    const Size visible = engine().visibleSize();
    const bool isWide = visible.width > visible.height;
    deviceOrientation = isWide ? Orientation::landscape : Orientation::portrait;
    engine().system().log("game", isWide ? "Landscape" : "Portrait");

    // A visible size of 2048 by 1152 gives scaleX 2, scaleY 1.5 and minscale 1.5, so a picture at
    // minscale fits both ways.
    scaleX = visible.width / kDesignSize.width;
    scaleY = visible.height / kDesignSize.height;
    minscale = std::min(scaleX, scaleY);
}

}  // namespace

ViewAttributes Lifecycle::viewAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool Lifecycle::launch() {
    engine().setFrameInterval(1.f / 60);
    measureScreen();
    if (!settings().getBool(kHasRunKey)) setUpFirstRun();
    // The key is built from the item index as it stands now, so only that one item's reward is
    // cleared.
    settings().setBool(videoRewardKey(), false);
    isAdActive = true;
    settings().flush();
    engine().stage().replaceScene(firstScene_());
    return true;
}

void Lifecycle::enterBackground() {
    engine().setAnimating(false);
    audio().pauseMusic();
    audio().stopAllEffects();  // they would never be resumed, so pausing them would only hold their channels
}

void Lifecycle::enterForeground() {
    engine().setAnimating(true);
    // The tune starts over rather than resuming, and stays silent if the music was switched off.
    audio().stopMusic();
    if (settings().getBool(kMusicOnKey)) playBackgroundMusic();
    audio().setEffectsVolume(settings().getBool(kEffectsOnKey) ? 1.f : 0.01f);
}

}  // namespace tiffin
