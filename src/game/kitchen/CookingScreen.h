#pragma once

#include "engine/Engine.h"
#include "engine/input/Layer.h"
#include "engine/scene/Scene.h"
#include "game/frame/Bursts.h"
#include "game/frame/Layout.h"
#include "game/frame/Motions.h"
#include "game/frame/Sounds.h"
#include "game/kitchen/Scenery.h"

namespace tiffin {

struct ScreenSetUp {
    /// Its number in the dish; the Next button goes on from here.
    int step;
    bool banner = true;
    bool interstitial = true;
    Backdrop backdrop = Backdrop::worktop;
};

enum class HandMotion { sway = 1, bob = 2 };

/// What all cooking screens have in common: the kitchen, the panel, the hint hand and the rules of touch.
///
/// A screen offers one thing to touch at a time, and an offer can be taken once. That is what keeps a
/// step from being skipped or run twice, whenever the touches happen to be switched on.
class CookingScreen : public Layer {
public:
    using HitTest = std::function<bool(Vec2)>;
    using TouchHandler = std::function<void(Vec2)>;

    /// A design point of the stove or the pan. Unlike `scaled`, these keep together on wide screens.
    Vec2 centred(float x, float y) const { return {x * minscale + xOffset, y * scaleY}; }
    Vec2 centred(Vec2 point) const { return centred(point.x, point.y); }

    /// The next touch that begins on `target` goes to `onTouch`. Replaces any earlier offer.
    void offer(HitTest target, TouchHandler onTouch);
    void offer(const Node& target, TouchHandler onTouch);
    /// The same for a plain tap, which clicks and sends the tap hand away.
    void offerTap(HitTest target, Node& tapHand, std::function<void()> onTap);
    void offerTap(const Node& target, Node& tapHand, std::function<void()> onTap);

    /// Follows the finger until it lifts or `letGo` is called. Either way the hint hand goes.
    void hold(TouchHandler onMove, std::function<void()> onRelease);
    /// What was held has arrived: the finger no longer matters, and touches go off.
    void letGo();

    void TouchStatus(bool on) { setTouchEnabled(on); }
    void TouchOff(float seconds);
    void touchesOnAfter(float seconds);

    /// Shows the hint hand at a point on the screen. Turned by 180 degrees, it points down.
    void ArrowMove(Vec2 spot, float angle = 180, HandMotion motion = HandMotion::bob);
    /// Shows it only if the child has not already taken what is on offer.
    void hintIfWaiting(Vec2 spot);
    void hideHint() { hintHand->hide(); }

    /// The success burst, with praise, at a picture that lies directly on the screen.
    void celebrateAt(const Node& node) { Particle(*this, node.position()); }
    /// The screen's work is done: shows the Next button.
    void finish();

    void onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;

protected:
    /// `centring` is the design x that keeps its share of the width when the screen is wider than 4:3.
    CookingScreen(const ScreenSetUp& setUp, float centring);

    /// Plays a step's line; null is silence.
    void DelayVocal(const char* voice) const;

    Backgrounds backgrounds;

private:
    struct Offer {
        HitTest target;
        TouchHandler onTouch;
    };
    struct Grip {
        TouchHandler onMove;
        std::function<void()> onRelease;
    };

    float xOffset;
    SettingPanel* panel;
    Sprite* hintHand;
    std::optional<Offer> offered;
    std::optional<Grip> grip;
};

/// Puts a held thing under the finger, but no lower than the design height `floor`.
void followFinger(Node& thing, Vec2 finger, float floor = PosYMove);

/// A thing may be picked while it is still swinging in. This ends its entrance, which would otherwise go on
/// pulling it from under the finger and spoil its pour.
void settle(Node& thing, float scale = minscale);

}  // namespace tiffin
