/*
 * Runs butter and chilli steps, then a plate tip whose callback, toast(), plays the rest as timed
 * animations. The pan halves exist from the start but are hidden until then.
 */
#include "game/dishes/pav_bhaji/PavBhajiScreen6.h"

#include "game/kitchen/PlateTipping.h"

namespace tiffin {

PavBhajiScreen6::PavBhajiScreen6()
    : ToastingScreen(6, {"pb4_pan_butter1.png", "pb4_pan_butter2.png", "pb4_pan_chilli_powder.png"}) {
    addSprites();
}

void PavBhajiScreen6::addSprites() {
    const Vessel onPlate{plate.sprite};
    plateHalves = {onPlate.layer("pb6_pav1.png", Vec2{126, 109}),
                   onPlate.layer("pb6_pav2.png", Vec2{325, 109})};
    panHalves = {toastingPan.layer("pb6_pav1.png", Vec2{214, 238}),
                 toastingPan.layer("pb6_pav2.png", Vec2{211, 108})};
    for (Sprite* half : panHalves) {
        half->setScale(0.8f);
        half->hide();
    }

    // The pan halves must be filled in by now, since the list is passed here.
    setStoveRoutine({.stills = panHalves});
    cook({butterStep(), chilliStep(), tipPlateStep(plate, nullptr, [this] { toast(); })});
}

void PavBhajiScreen6::toast() {
    Sprite* first = panHalves[0];
    Sprite* second = panHalves[1];
    slideIntoPan(*plateHalves[0], *first, 0.5f);
    slideIntoPan(*plateHalves[1], *second, 1);

    const auto takePlateAway = [this] {
        TouchStatus(true);
        clearAway(plate, jumpTo(0.5f, plate.home, 100));
    };
    // The sequences on both halves start together. The first half soaks at 0.5 s and is tossed
    // from 1.3 s; the second has the plate cleared at 1 s and is tossed from 1.8 s, and the knob
    // is armed after that toss.
    first->run(sequence(delay(0.5f), call([this] { soakUp(); }), delay(0.8f), toss(first, "pb6_pav1_1.png"),
                        call([=] { EffectMove(*first); })));
    second->run(sequence(delay(1), call(takePlateAway), delay(0.8f), toss(second, "pb6_pav2_1.png"),
                         call([this] { armKnob(); })));
}

}  // namespace tiffin
