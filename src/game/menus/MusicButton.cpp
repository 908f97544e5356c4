/*
 * Keeps the music setting, the player and the button's picture in step.
 */
#include "game/menus/MusicButton.h"

#include "engine/Engine.h"
#include "game/frame/SettingKeys.h"
#include "game/frame/Sounds.h"
#include "game/menus/Furniture.h"

namespace tiffin {

bool isMusicOn() {
    return settings().getBool(kMusicOnKey);
}

void showMusicSetting(Button& button) {
    button.setPicture(isMusicOn() ? "BT_sound.png" : "BT_mute.png");
}

void toggleMusic(Button& button) {
    clickAndPulse(button, 0.9f);
    if (isMusicOn()) {
        audio().pauseMusic();
    } else {
        audio().resumeMusic();
        // Nothing may have been paused, as when the music was off from the start; then the tune is
        // begun.
        if (!audio().isMusicPlaying()) playBackgroundMusic();
    }
    // Flipped last, since the branch above goes by the old value.
    settings().setBool(kMusicOnKey, !isMusicOn());
    showMusicSetting(button);
}

}  // namespace tiffin
