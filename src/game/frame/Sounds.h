#pragma once

namespace tiffin {

/// The click of every button and every pick.
void TapSound();
/// One of the praise lines, at random.
void Apprication();
/// Loops the tune from its beginning.
void playBackgroundMusic();

}  // namespace tiffin
