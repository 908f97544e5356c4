/*
 * Offers a single masher, and one tap on it plays the whole mashing animation through to finish().
 * Touch is switched off before the step is set up and again as the strokes begin, and comes back
 * just before finish().
 */
#include "game/dishes/pav_bhaji/PavBhajiScreen3.h"

namespace tiffin {
namespace {

/// Each stroke goes down by this much and comes back.
constexpr Vec2 kStrokes[] = {{0, -30}, {40, -30}, {-55, -30}, {-30, -30}, {0, -30}, {20, -30}};

}  // namespace

PavBhajiScreen3::PavBhajiScreen3() : BowlStepScreen({.step = 3}) {
    addSprites();
}

void PavBhajiScreen3::addSprites() {
    Sprite& bowl = addPicture(*this, "bowl.png", centred(523, 447), 2);
    Sprite* bowlPotato = &addCentred(bowl, "pb3_bowl_potato.png", 2);
    const Item masher = pantry.thingAt("masher.png", centred(671, 699), 5, Side::above);
    masher.sprite->setAnchor({1, 1});
    Sprite* masherTapHand = &addTapHand(*this, centred(670, 577), 50, minscale);

    const auto offerMasher = [=, this] {
        offerTap(*masher.sprite, *masherTapHand, [=, this] { mash(*masher.sprite, *bowlPotato); });
    };

    TouchStatus(false);
    cook({{.item = masher,
           .voice = "mash it well.mp3",
           .arrives = Arrival::alone,
           .prompt = {.show = [=] { masherTapHand->show(); }},
           .play = offerMasher}});
}

void PavBhajiScreen3::mash(Sprite& masher, Sprite& bowlPotato) {
    TouchStatus(false);

    std::vector<Action> strokes;
    // Each stroke is followed by its opposite, so the masher ends where it began and offsets don't
    // add up. Six strokes of two 0.5 s moves take 6 s.
    for (const Vec2 stroke : kStrokes) {
        strokes.push_back(easeBackIn(moveBy(0.5f, scaled(stroke))));
        strokes.push_back(easeBackIn(moveBy(0.5f, scaled(stroke * -1))));
    }
    masher.run(sequence(sequence(std::move(strokes)), call([this, &masher] {
                            CommonExitWithEffect(masher, Side::above);
                            TouchStatus(true);
                            finish();
                        })));
    // Runs alongside the strokes, on the other sprite. The 1.6 s delay means the potato starts to
    // change during the second stroke.
    bowlPotato.run(sequence(
        delay(1.6f),
        frames({"pb3_bowl_potato_ani1.png", "pb3_bowl_potato_ani2.png", "pb3_bowl_potato_ani3.png"}, 1.6f)));
}

}  // namespace tiffin
