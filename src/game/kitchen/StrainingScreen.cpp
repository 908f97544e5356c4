/*
 * Plays one bowl step in which food is poured into a sieve and then drained, each stage timed by
 * the one before.
 */
#include "game/kitchen/StrainingScreen.h"

namespace tiffin {

StrainingScreen::StrainingScreen(const StrainingRecipe& recipe)
    : BowlStepScreen({.step = 2, .interstitial = false}) {
    constexpr Vec2 kSievePoint{288, 412};
    const Vessel sieveBowl = addVessel("bowl_transperant.png", kSievePoint);
    sieveBowl.layer("shifter.png");
    Sprite* strainedFood = sieveBowl.growingLayer(recipe.inSieve);
    // The wetness is a child of the strained food, so it grows along with it and can fade on its
    // own.
    Sprite* wetLayer = &addCentred(*strainedFood, recipe.wetness, 2);
    const Item bowl = pantry.largeBowl({635, 243}, recipe.inBowl);

    const auto strain = [=, this] {
        // The pour returns how long it takes, and draining waits for exactly that time.
        const float seconds =
            bowl.pour({*bowl.sprite, centred(bowl.pourPoint), bowl.home, *strainedFood, false});
        after(seconds, [=, this] { drain(*wetLayer); });
    };

    aim = centred(kSievePoint);
    TouchStatus(!recipe.startsLocked);
    cook({{.item = bowl,
           .voice = "strain water from bowl.mp3",
           .arrives = Arrival::alone,
           .floor = 270,
           .onDrop = strain}});
}

void StrainingScreen::drain(Sprite& wetLayer) {
    wetLayer.run(fadeOut(2.5f));
    after(0.5f, [] { audio().play("wash vegetables.mp3"); });
    // The fade is over at 2.5 seconds, which leaves half a second of drained food before the
    // screen concludes.
    after(3, [this] { conclude(); });
}

}  // namespace tiffin
