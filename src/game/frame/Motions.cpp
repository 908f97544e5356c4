/*
 * Builds the shared movements as actions and runs them on nodes. Parking and entry are a pair: the
 * first shifts a node by its side's offset and the second moves it by the opposite offset, so it
 * lands where it was placed only if both name the same side. EffectMove and EffectSpoonStop clear
 * the node's other actions first, while the rest run beside whatever is going on.
 */
#include "game/frame/Motions.h"

#include "game/frame/Layout.h"

namespace tiffin {
namespace {

/// From a node's place to where it is parked.
Vec2 parkingOffset(Side side) {
    switch (side) {
        case Side::left: return scaled(-600, 0);
        case Side::right: return scaled(600, 0);
        case Side::below: return scaled(0, -600);
        case Side::above: return scaled(0, 600);
    }
    return {};
}

Action comeBackFrom(Side side, float seconds) {
    return moveBy(seconds, parkingOffset(side) * -1);
}

Action swingFrom(Side side) {
    // The node travels for 1.5 s while tilting to -30 degrees, then hops on the spot for 1 s while
    // straightening. The 0.2 s wait in CommonEntryEffect brings the total to 2.7 s.
    return sequence(easeBackIn(together(rotateTo(1.5f, -30), comeBackFrom(side, 1.5f))),
                    easeBackOut(together(jumpBy(1, {}, 80), rotateTo(1, 0))));
}

Action journey(Entry entry) {
    switch (entry) {
        case Entry::slideFromLeft: return sequence(delay(0.2f), easeBackIn(comeBackFrom(Side::left, 1)));
        case Entry::swingFromRight: return swingFrom(Side::right);
        case Entry::swingFromLeft: return swingFrom(Side::left);
        case Entry::riseFromBelow:
            // The turn outlasts the move by 0.2 s and so sets the length: 0.2 + 1.2 + 0.2 gives
            // 1.6 s.
            return sequence(delay(0.2f),
                            easeBackInOut(together(rotateBy(1.2f, -30), comeBackFrom(Side::below, 1))));
        case Entry::dropFromAbove: return sequence(delay(0.2f), easeBackInOut(comeBackFrom(Side::above, 1)));
    }
    return delay(0);
}

}  // namespace

void CommonExitEffect(Node& node, Side side) {
    // The offset is added to the present position, so parking twice needs two entries to undo.
    node.setPosition(node.position() + parkingOffset(side));
}

void CommonEntryEffect(Node& node, Entry entry, bool bounce) {
    const bool bounces = bounce && entry != Entry::slideFromLeft;
    // The scale is read on arrival, not at the start. Only x is used, for both axes, so a bouncing
    // node should be scaled evenly.
    node.run(sequence(journey(entry), delay(0.2f), call([&node, bounces] {
                          if (bounces) node.run(landingSquash(node.scale().x));
                      })));
}

void CommonExitWithEffect(Node& node, Side side) {
    node.run(moveBy(0.8f, side == Side::left ? scaled(-900, 0) : parkingOffset(side)));
}

void EffectMove(Node& node) {
    node.stopAllActions();
    // The present position becomes the centre of the jiggle, so the node must have arrived before
    // this is called.
    const Vec2 rest = node.position();
    node.run(forever(moveTo(0.5f, rest + Vec2{2, -2}), moveTo(0.5f, rest)));
}

ActionId EffectSpoon(Node& node) {
    return node.run(forever(stirringSquash()));
}

void EffectSpoonStop(Node& node, bool wobble) {
    node.stopAllActions();
    // The squash may have been cut off at 0.95, so the scale is put back. This suits only nodes
    // that rest at scale 1.
    node.setScale(1);
    if (wobble) EffectMove(node);
}

void JallyEffet(Node& node, float restingScale) {
    const float rest = restingScale;
    // With a resting scale of 0.5 the wide measure is 0.55; five steps of 0.2 s make up the
    // second.
    const float wide = 1.1f * rest;
    node.run(sequence(scaleTo(0.2f, wide, rest), scaleTo(0.2f, rest, wide), scaleTo(0.2f, wide),
                      scaleTo(0.2f, wide, rest), scaleTo(0.2f, rest)));
}

Action pulse(float secondsEach, float peak, float rest) {
    return sequence(scaleTo(secondsEach, peak), scaleTo(secondsEach, rest));
}

Action landingSquash(float scale) {
    // The dip is a fixed 0.05, not a share of the scale: 1 dips to 0.95, but 0.5 dips to 0.45.
    return pulse(0.1f, scale - 0.05f, scale);
}

Action stirringSquash() {
    return sequence(scaleTo(0.2f, 1, 0.95f), scaleTo(0.2f, 0.95f, 1), scaleTo(0.2f, 1));
}

}  // namespace tiffin
