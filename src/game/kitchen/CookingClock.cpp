/*
 * Stacks a dimming picture and a clock animation on a screen, both hidden; whoever holds the clock
 * shows and hides them, since `start` and `ring` change only the animation and the sound.
 */
#include "game/kitchen/CookingClock.h"

#include "engine/Engine.h"
#include "game/frame/Layout.h"

namespace tiffin {

CookingClock::CookingClock(Node& screen, Vec2 at, int dimZ, int clockZ)
    : dimScreen(&addStretched(screen, "black_screen.png", kDesignSize.centre(), dimZ)),
      clockSkeleton(
          &screen.add<Skeleton>(clockZ, "clock_animation.json", "clock_animation.atlas", scaled(at))) {
    dimScreen->setOpacity(150);
    dimScreen->hide();
    clockSkeleton->setScale(minscale);
    clockSkeleton->hide();
}

void CookingClock::start() const {
    clockSkeleton->play("clock_1");
    audio().loop("clock_run.mp3");
}

void CookingClock::ring() const {
    clockSkeleton->play("clock_2");
    // The loop's id is not kept, so the ticking stops together with the other effects. The bell
    // has to come after this line, or it would be cut off too.
    audio().stopAllEffects();
    audio().play("clock_time_out.mp3");
}

}  // namespace tiffin
