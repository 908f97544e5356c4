#include "game/frame/Sounds.h"

#include <array>

#include "engine/Engine.h"
#include "game/frame/Praise.h"

namespace tiffin {

void TapSound() {
    audio().play("playSound.mp3");
}

const std::array<const char*, 15> kPraiseLines{
    "awesome.mp3",   "fantastic.mp3", "how ameing.mp3", "have a so much fun.mp3", "impressive.mp3",
    "nice work.mp3", "perfect.mp3",   "thank you.mp3",  "wonderful.mp3",          "superb.mp3",
    "very good.mp3", "well done.mp3", "nice going.mp3", "mind blowing.mp3",       "marvelous.mp3",
};

void Apprication() {
    audio().play(kPraiseLines[engine().random().next() % kPraiseLines.size()]);
}

void playBackgroundMusic() {
    audio().playMusic("bg.mp3");
}

}  // namespace tiffin
