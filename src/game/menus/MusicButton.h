#pragma once

#include "engine/widgets/Button.h"

// The sound button switches the background music only.

namespace tiffin {

bool isMusicOn();

/// Gives the button the sound or the mute picture, as the setting says.
void showMusicSetting(Button& button);
/// Answers a tap in the kitchen, where muting pauses the tune and unmuting takes it up again.
void toggleMusic(Button& button);

}  // namespace tiffin
