/*
 * Runs one drag as a loop: an item is offered, picked up, moved with the finger, and either
 * dropped or sent home and offered again. Every callback holds its own copy of the Carry, so a
 * temporary one will do, but the screen and the sprites it points to must outlive the drag.
 */
#include "game/kitchen/Carry.h"

#include "game/frame/Pours.h"

namespace tiffin {
namespace {

constexpr int kHeldZ = 25;
constexpr int kTableZ = 5;

Action hop(Vec2 home) {
    return jumpTo(0.8f, home, 150);
}

void move(CookingScreen& screen, const Carry& carry, Vec2 finger) {
    carry.follow ? carry.follow(finger) : followFinger(*carry.thing, finger, carry.floor);
    if (carry.onMove) carry.onMove();
    // The drop comes as soon as the boxes touch, without waiting for the finger to lift. Without a
    // drop area, nothing is dropped here.
    if (carry.dropArea && carry.thing->boundingBox().intersects(scaledBox(*carry.dropArea))) {
        // The hold ends before onDrop, which may already set up the next step.
        screen.letGo();
        carry.onDrop();
    }
}

void miss(CookingScreen& screen, const Carry& carry) {
    // Touches stay off for longer than the return, which takes 0.8 s for the hop and 0.2 s for a
    // squash; the item is offered again after 1 s.
    screen.TouchOff(1.5f);
    if (carry.onMiss) carry.onMiss();
    if (carry.stands) carry.thing->setAnchor(kStandingAnchor);
    carry.thing->run(carry.squashesOnReturn ? hopHome(carry.home, carry.scale) : hop(carry.home));
    screen.after(1, [&screen, carry] {
        if (carry.raised) carry.thing->setZ(kTableZ);
        // The hint moves back to the item, by default 180 design units above its home.
        screen.ArrowMove(carry.hintOnReturn.value_or(carry.home + scaled(0, 180)));
        carry.onReturned ? carry.onReturned() : carry.offerOn(screen);
    });
}

}  // namespace

void Carry::offerOn(CookingScreen& screen) const {
    // A handle takes the touch in place of the thing, but it is still the thing that moves.
    screen.offer(handle ? *handle : *thing, [&screen, *this](Vec2 finger) { pickUp(screen, finger); });
}

void Carry::pickUp(CookingScreen& screen, Vec2 finger) const {
    TapSound();
    aim ? screen.ArrowMove(*aim) : screen.hideHint();
    settle(*thing, scale);
    // Held by the middle from here on; miss puts the standing anchor back before the hop home.
    if (stands) thing->setAnchor(kHeldAnchor);
    if (jumpsToFinger) thing->setPosition(finger);
    if (raised) thing->setZ(kHeldZ);
    if (onPick) onPick();
    screen.hold([&screen, *this](Vec2 point) { move(screen, *this, point); },
                [&screen, *this] { miss(screen, *this); });
}

Action hopHome(Vec2 home, float scale) {
    return sequence(hop(home), landingSquash(scale));
}

}  // namespace tiffin
