/*
 * Toasts a bun and fills it. cook() runs the butter, chilli, plate and chutney-bowl steps, and
 * after the last one the methods chain themselves: offerSpoon(), spreadChutney(), bringVada(), a
 * tap on the bun, assemble() and finally armKnob(). The bun has one sprite on the plate and
 * another in the pan, and the later stages show or hide layers over the pan's one.
 */
#include "game/dishes/vada_pav/VadaPav_L8.h"

#include "game/kitchen/PlateTipping.h"

namespace tiffin {

VadaPav_L8::VadaPav_L8()
    : ToastingScreen(8, {"vp8_pan_butter1.png", "vp8_pan_butter2.png", "vp8_pan_chilli_powder.png"}) {
    addSprites();
}

void VadaPav_L8::addSprites() {
    EffectMove(*meltedButterLayer);
    plateBun = &plate.sprite->add<Sprite>(0, "vp8_pav.png", Vec2{214, 105});
    panBun = toastingPan.layer("vp8_pan_pav1.png", Vec2{217, 174});
    panBun->hide();
    pavChutneyLayer = toastingPan.layer("vp8_pan_pav_chatni.png");
    pavChutneyLayer->hide();
    // Waits 1000 units away from its resting y of 104, and bringVada() moves it in.
    vadaLayer = toastingPan.layer("vp8_pan_pav_vadui.png", Vec2{214, 1104});
    pavTapHand = &addTapHand(*this, centred(314, 375), 50, minscale);

    chutneyBowl = pantry.blueBowl({639, 325}, "vp8_blue_chatni.png", "vp8_chatni.png");
    spoon = pantry.tool("is2_spoon1.png", scaled(770, 529), 20);
    spoonChutney = &spoon.sprite->add<Sprite>(1, "vp8_pan_spoon_chatni.png");
    spoonChutney->setPosition(spoonChutney->centre());

    setStoveRoutine({.stills = {panBun}});
    // The bowl step has no layer to fill. Its play callback takes over instead, with the spoon
    // brought along as companion, and no step follows it.
    cook({
        butterStep(),
        chilliStep(),
        tipPlateStep(plate, nullptr, [this] { toast(); }, {.hintOffset = {50, 220}}),
        {.item = chutneyBowl,
         .voice = "add blended spices.mp3",
         .arrives = Arrival::alone,
         .companion = spoon.sprite,
         .play = [this] { offerSpoon(); }},
    });
}

// Two timelines run side by side. The bun is tossed 2.5 seconds in, while the screen soaks up the
// butter at 0.5, clears the plate at 0.6 and calls nextStep() at 5.6. Shortening the second could
// bring the chutney bowl while the bun is still being tossed.
void VadaPav_L8::toast() {
    slideIntoPan(*plateBun, *panBun, 0.5f);
    panBun->run(
        sequence(delay(2.5f), toss(panBun, "vp8_pan_pav2.png"), call([this] { EffectMove(*panBun); })));
    run(sequence(delay(0.5f), call([this] { soakUp(); }), delay(0.1f), call([this] { clearAway(plate); }),
                 delay(5), call([this] { nextStep(); })));
}

void VadaPav_L8::offerSpoon() {
    Carry{.thing = spoon.sprite,
          .home = spoon.home,
          .handle = chutneyBowl.sprite,
          .stands = false,
          .jumpsToFinger = false,
          .dropArea = kWideDropArea,
          .onDrop = [this] { spreadChutney(); }}
        .offerOn(*this);
}

// The two sequences are timed to match: the spoon travels for 0.5 seconds and then holds still for
// 0.5, and the chutney falls during that second half. Change one delay and the other must follow.
// The vada comes only after the spoon has hopped home.
void VadaPav_L8::spreadChutney() {
    const auto spread = [this] {
        pavChutneyLayer->show();
        EffectMove(*pavChutneyLayer);
    };
    spoonChutney->run(sequence(delay(0.5f), moveBy(0.5f, scaled(0, -90)), vanish(), call(spread)));
    spoon.sprite->run(sequence(moveTo(0.5f, scaled(373, 552)), delay(0.5f), hopHome(spoon.home),
                               call([this] { bringVada(); })));
}

void VadaPav_L8::bringVada() {
    CommonExitWithEffect(*chutneyBowl.sprite, Side::right);
    CommonExitWithEffect(*spoon.sprite, Side::right);
    // The vada lies in the pan, which is scaled already, so it wobbles about a scale of 1.
    vadaLayer->run(sequence(moveTo(1.8f, {214, 104}), call([this] { JallyEffet(*vadaLayer, 1); })));
    // The vada takes 1.8 seconds to arrive, so the tap is offered at 3, after it has landed.
    after(3, [this] {
        pavTapHand->show();
        offerTap(*panBun, *pavTapHand, [this] { assemble(); });
        touchesOnAfter(0.1f);
    });
}

// One picture now shows the filled bun, so the separate chutney and vada layers must go or they
// would be drawn as well.
void VadaPav_L8::assemble() {
    panBun->setPicture("vp8_pan_pav3.png");
    pavChutneyLayer->hide();
    vadaLayer->hide();
    celebrateAt(workplace());
    after(0.5f, [this] { armKnob(); });
}

}  // namespace tiffin
