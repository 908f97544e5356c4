/*
 * Routes touches through at most one pending offer and one grip. A touch that begins on the
 * offered target uses the offer up and runs its handler, which may start a grip with `hold`; moves
 * and the lift then go to that grip until the finger lifts or `letGo` drops it. A step moves on
 * when such a callback makes the next offer. The single hint hand is shared by the hints of a
 * screen, so a new hint replaces the one before.
 */
#include "game/kitchen/CookingScreen.h"

#include <algorithm>

#include "game/frame/MyAds.h"
#include "game/menus/SettingPanel.h"

namespace tiffin {
namespace {

CookingScreen::HitTest boxOf(const Node& target) {
    return [node = &target](Vec2 point) { return node->boxContains(point); };
}

}  // namespace

// The offset makes `centred` map x = `centring` to `centring * scaleX`, while distances around it
// grow by `minscale` only. With `scaleX` 1.5, `minscale` 1 and `centring` 300 the offset is 150:
// 300 lands on 450, and 400 on 550 instead of 600.
CookingScreen::CookingScreen(const ScreenSetUp& setUp, float centring)
    : backgrounds(addBackgrounds(*this, setUp.backdrop)), xOffset((scaleX - minscale) * centring) {
    ShowAd(setUp.banner, setUp.interstitial);
    if (setUp.banner) MyAds::addTo(*this);
    SubView = setUp.step;
    panel = &SetttingPanel(*this);

    hintHand = &add<Sprite>(16, "Indication_Hand.png");
    hintHand->setScale(0.7f * minscale);
    hintHand->hide();
}

void CookingScreen::offer(HitTest target, TouchHandler onTouch) {
    offered = {std::move(target), std::move(onTouch)};
}

void CookingScreen::offer(const Node& target, TouchHandler onTouch) {
    offer(boxOf(target), std::move(onTouch));
}

void CookingScreen::offerTap(const Node& target, Node& tapHand, std::function<void()> onTap) {
    offerTap(boxOf(target), tapHand, std::move(onTap));
}

void CookingScreen::offerTap(HitTest target, Node& tapHand, std::function<void()> onTap) {
    offer(std::move(target), [hand = &tapHand, onTap](Vec2) {
        TapSound();
        hand->hide();
        onTap();
    });
}

void CookingScreen::hold(TouchHandler onMove, std::function<void()> onRelease) {
    grip = {std::move(onMove), std::move(onRelease)};
}

void CookingScreen::letGo() {
    grip.reset();
    hideHint();
    TouchStatus(false);
}

// Each handler is called on a copy, since it may well replace the offer or the grip that it came from.

void CookingScreen::onTouchBegan(Vec2 point) {
    if (panel->isAlertOpen() || !offered || !offered->target(point)) return;
    // The offer is emptied before its handler runs, so an offer made inside the handler stays in
    // place.
    std::exchange(offered, std::nullopt)->onTouch(point);
}

void CookingScreen::onTouchMoved(Vec2 point) {
    if (grip) TouchHandler(grip->onMove)(point);
}

void CookingScreen::onTouchEnded(Vec2) {
    // After `letGo` there is no grip left, so lifting the finger from a thing that has arrived
    // does not run `onRelease` as well.
    if (!grip) return;
    hideHint();
    std::exchange(grip, std::nullopt)->onRelease();
}

void CookingScreen::TouchOff(float seconds) {
    TouchStatus(false);
    touchesOnAfter(seconds);
}

void CookingScreen::touchesOnAfter(float seconds) {
    after(seconds, [this] { TouchStatus(true); });
}

void CookingScreen::ArrowMove(Vec2 spot, float angle, HandMotion motion) {
    hintHand->show();
    hintHand->stopAllActions();
    hintHand->setPosition(spot);
    hintHand->setRotation(angle);
    if (motion == HandMotion::bob) {
        const Vec2 dip{0, 10};
        // The moves go to absolute points, so the loop cannot drift away from `spot` however long
        // it runs.
        hintHand->run(forever(moveTo(0.2f, spot - dip), moveTo(0.2f, spot), moveTo(0.2f, spot + dip)));
    } else {
        const Vec2 swing = scaled(60, 0);
        hintHand->run(forever(moveTo(0.3f, spot - swing), moveTo(0.3f, spot), moveTo(0.3f, spot + swing),
                              moveTo(0.3f, spot)));
    }
}

void CookingScreen::hintIfWaiting(Vec2 spot) {
    if (offered) ArrowMove(spot);
}

void CookingScreen::DelayVocal(const char* voice) const {
    if (voice && panel->timesDone() == 0) audio().play(voice);
}

void CookingScreen::finish() {
    panel->ViewDone();
}

void followFinger(Node& thing, Vec2 finger, float floor) {
    // Only the height is limited: with `floor` 265 and `scaleY` 2, a finger at y = 400 leaves the
    // thing at 530.
    thing.setPosition({finger.x, std::max(finger.y, floor * scaleY)});
}

void settle(Node& thing, float scale) {
    thing.stopAllActions();
    thing.setRotation(0);
    thing.setScale(scale);
}

}  // namespace tiffin
