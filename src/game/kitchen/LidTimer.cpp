/*
 * Builds the lid's step and the node that takes over once the lid is dropped. `lidStep` makes the
 * lid and a `Covering`, and the step's `onDrop` starts `cover`, a single timed sequence that dims
 * the screen, cooks, rings and finally offers the lid for a tap. That tap leads to `uncover`,
 * which moves the screen on.
 */
#include "game/kitchen/LidTimer.h"

#include "game/kitchen/CookingClock.h"

namespace tiffin {
namespace {

constexpr Vec2 kOnThePan{298, 409};

/// The lid's time on the pan. It is a node so that it lives as long as its screen.
class Covering final : public Node {
public:
    Covering(BowlStepScreen& screen, const LidTimer& timer, Sprite& lid)
        : screen(screen),
          timer(timer),
          lid(lid),
          lidHand(addTapHand(screen, screen.centred(kOnThePan), 50, minscale)),
          clock(screen, {400, 254}, 60, 70) {}

    void cover() {
        screen.celebrateAt(screen.workplace());
        lid.run(moveTo(0.5f, screen.centred(kOnThePan)));
        // The delays add up. With the default timer the screen dims 2.1 seconds after the drop,
        // cooking starts at 3.1, the bell rings at 6.8, the clock goes at 9.9 and the lid is
        // offered at 10.
        run(sequence(delay(timer.dimsAfter), call([this] { showClock(); }),                       //
                     delay(timer.clockStartsAfter), call([this] { cook(); }),                     //
                     delay(timer.ringsAfter), call([this] { clock.ring(); }),                     //
                     delay(timer.clockGoesAfter), call([this] { clock.clockSkeleton->hide(); }),  //
                     delay(timer.lidOfferedAfter), call([this] { offerLid(); })));
    }

private:
    void showClock() {
        clock.dimScreen->show();
        clock.clockSkeleton->show();
    }

    void cook() {
        clock.start();
        for (Sprite* layer : timer.raw) layer->run(fadeOut(timer.rawFadeSeconds));
        // This fade has a fixed length, whatever `rawFadeSeconds` is. With the default timing it
        // ends 0.3 seconds after the bell.
        for (Sprite* layer : timer.cooked) layer->run(fadeIn(4));
    }

    void offerLid() {
        clock.dimScreen->hide();
        lidHand.show();
        screen.TouchStatus(true);
        screen.offerTap(lid, lidHand, [this] { uncover(); });
    }

    void uncover() {
        screen.TouchStatus(false);
        CommonExitWithEffect(lid, Side::left);
        screen.celebrateAt(screen.pan());
        after(1.5f, [this] { screen.isLastStep() ? screen.conclude() : screen.nextStep(); });
    }

    BowlStepScreen& screen;
    // A copy, since the callbacks read it long after `lidStep` has returned.
    const LidTimer timer;
    Sprite& lid;
    Sprite& lidHand;
    const CookingClock clock;
};

}  // namespace

BowlStep lidStep(BowlStepScreen& screen, const LidTimer& timer) {
    const Item lid = screen.pantry.thing("lid.png", timer.spot);
    Covering* covering = &screen.add<Covering>(0, screen, timer, *lid.sprite);
    return {.item = lid,
            .voice = "cook it for sometimes.mp3",
            .arrives = Arrival::alone,
            .floor = timer.floor,
            .prompt = timer.prompt,
            .onDrop = [covering] { covering->cover(); }};
}

}  // namespace tiffin
