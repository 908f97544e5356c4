/*
 * Draws the stove and lets a tap on the knob switch its flame. One flag, isLit, decides both the
 * flame's opacity and the knob's place, and armKnob has to be called again for each further tap.
 */
#include "game/kitchen/Stove.h"

namespace tiffin {

Stove::Stove(CookingScreen& screen, KnobTravel travel)
    : screen(screen),
      travel(travel),
      stoveBase(addPicture(screen, "stove_1.png", screen.centred(295, 386))),
      stoveFlame(addCentred(stoveBase, "stove_2.png")),
      stoveKnob(stoveBase.add<Sprite>(0, "stove_3.png", travel.off)),
      knobHand(addTapHand(stoveKnob, stoveKnob.centre() + Vec2{50, -35})) {
    // The flicker runs all the time, lit or not; opacity alone hides it, so turn has no animation
    // to start or stop.
    stoveFlame.setOpacity(0);
    stoveFlame.run(forever(frames({"stove_2.png", "stove_2_1.png"}, 0.2f)));
    stoveBase.add<Sprite>(-1, "mixer_wire.png", Vec2{11, 424}).setAnchor({1, 0.5f});
}

void Stove::armKnob(std::function<void()> onTurned, float hintAfter) {
    if (hintAfter > 0) {
        stoveKnob.after(hintAfter, [this] { knobHand.show(); });
    } else {
        knobHand.show();
    }
    screen.offerTap(stoveKnob, knobHand, [this, onTurned] {
        // Cancels a hint that is still waiting, or the hand would appear after the knob was
        // turned.
        stoveKnob.stopAllActions();
        turn();
        onTurned();
    });
}

void Stove::turn() {
    isLit = !isLit;
    stoveFlame.setOpacity(isLit ? 255 : 0);
    stoveKnob.setPosition(isLit ? travel.on : travel.off);
}

}  // namespace tiffin
