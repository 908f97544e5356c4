/*
 * Plays the click, the tune or a praise line by file name through the shared audio.
 */
#include "game/frame/Sounds.h"

#include "engine/Engine.h"
#include "game/frame/Praise.h"

namespace tiffin {

void TapSound() {
    audio().play("playSound.mp3");
}

void Apprication() {
    // The remainder keeps the index within the list.
    audio().play(kPraiseLines[engine().random().next() % kPraiseLines.size()]);
}

void playBackgroundMusic() {
    audio().playMusic("bg.mp3");
}

}  // namespace tiffin
