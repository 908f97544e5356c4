/*
 * Turns what is shown on a screen into touches, one decision at a time. A loop bounded by a
 * deadline waits briefly, picks the most urgent cue and either taps it or searches near it for a
 * point that clicks. A successful search leaves the finger down, and the follow-up then drags
 * until a new cue appears. The finger's last position and the deadline are shared by all these
 * steps, so the deadline must be set before any of them runs.
 */
#include "support/Cook.h"

#include <algorithm>

#include "engine/widgets/Button.h"
#include "game/frame/Layout.h"

namespace tiffin {
namespace {

constexpr double kPatience = 600;
constexpr double kReactionTime = 0.4;
constexpr double kLongestHold = 15;
constexpr float kFingerSpeed = 45;  // design units a frame

// The order of the list is the order of preference when several are shown.
Node* firstShown(Harness& game, std::initializer_list<std::string_view> pictures) {
    for (const std::string_view picture : pictures) {
        if (Node* node = game.findShown(picture)) return node;
    }
    return nullptr;
}

bool isOnButton(Harness& game, Vec2 point) {
    return std::ranges::any_of(game.scene().subtree(), [point](const Node* node) {
        const auto* button = dynamic_cast<const Button*>(node);
        return button && button->isUsable() && button->boxContains(point);
    });
}

/// Design offsets on a grid, `reach` steps up and down and as far sideways, nearest first.
std::vector<Vec2> neighbourhood(int reach) {
    // Callers multiply the offsets by minscale, so the ratio stretches the sideways reach to match
    // scaleX. With reach 3 and scaleX twice minscale, x runs from -6 to 6: 7 rows of 13 points.
    const int sideways = static_cast<int>(reach * scaleX / minscale);
    std::vector<Vec2> offsets;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -sideways; x <= sideways; ++x) offsets.push_back({40.f * x, 40.f * y});
    }
    // A stable sort keeps points at equal distance in row order, so the search order is the same
    // on each run.
    std::ranges::stable_sort(offsets, {}, &Vec2::length);
    return offsets;
}

Vec2 circling(float radius, float seconds) {
    return scaled(radius * std::cos(8 * seconds), radius * std::sin(8 * seconds));
}

}  // namespace

Node* Cook::tappingHand() {
    return firstShown(game_, {"Indication_Hand_Anim_1.png", "Indication_Hand_Anim_2.png"});
}

Node* Cook::spatula() {
    return firstShown(game_, {"spatula_1.png", "spatula_1_1.png", "spatula_2.png", "spatula_2_1.png"});
}

// A close button means that a pop-up is still open, so the screen does not count as finished until
// that has gone.
bool Cook::isFinished() {
    return firstShown(game_, {"BT_Level_Next.png", "BT_camera.png"}) && !game_.findShown("BT_close.png");
}

bool Cook::finishScreen() {
    playFor(kPatience);
    return isFinished();
}

void Cook::playFor(double seconds) {
    // An earlier call that ran out of time may have left the finger down.
    engine().input().releaseTouch();
    deadline_ = game_.now() + seconds;
    while (!isFinished() && !isOutOfTime() && engine().isAnimating()) takeNextStep();
}

void Cook::takeNextStep() {
    // Besides imitating a reaction, this wait moves the clock on when no cue is found; without it
    // the loop in playFor could spin without ever reaching its deadline.
    game_.waitUntil([this] { return isFinished(); }, kReactionTime);
    if (isFinished()) return;

    if (const Node* close = game_.findShown("BT_close.png")) {
        game_.tap(*close);
    } else if (!game_.findAll("eating.png").empty()) {
        // Being in the scene is enough here, even if it cannot be seen. The taps wander round a
        // circle as the clock advances.
        game_.tap(scaled(508, 330) + circling(130, static_cast<float>(game_.now())));
    } else if (const Node* tapping = tappingHand()) {
        if (feelFor(*tapping, Harness::middleOf(*tapping), 3)) game_.up();
    } else if (const Node* pointing = pointingHand()) {
        // The hand's position is not the point to press, so the search starts 100 design units off
        // it and reaches 9 steps of 40, or 360 units, up and down.
        if (feelFor(*pointing, pointing->position() - scaled(0, 100), 9)) useWhatIsHeld();
    } else if (const Node* tool = spatula()) {
        if (feelFor(*tool, Harness::middleOf(*tool), 0)) useWhatIsHeld();
    }
}

// Each press runs frames, so the cue may vanish during the search; that and the deadline are
// checked again before every point. The press comes last in the condition because it is the only
// part that touches the game.
bool Cook::feelFor(const Node& cue, Vec2 around, int reach) {
    const Rect screen = scaledBox({0, 0, kDesignSize.width, kDesignSize.height});
    for (const Vec2 offset : neighbourhood(reach)) {
        if (!Harness::canBeSeen(cue) || isOutOfTime()) break;
        const Vec2 point = around + offset * minscale;
        if (screen.contains(point) && !isOnButton(game_, point) && pressClicks(point)) return true;
    }
    return false;
}

// Hearing is by comparing the number of click sounds before and after the frame that the press
// runs. The finger stays down on success and is lifted on failure.
bool Cook::pressClicks(Vec2 point) {
    const int clicks = game_.events.count("sound", "playSound.mp3");
    game_.down(finger_ = point);
    if (game_.events.count("sound", "playSound.mp3") > clicks) return true;
    game_.up();
    return false;
}

/// Keeps moving until the screen asks for something new.
void Cook::useWhatIsHeld() {
    // With no pointing hand at the start there is nothing to carry to, so the tool is stirred and
    // any hand that appears ends the hold. Otherwise the first hand must go before another counts
    // as new.
    const bool stirring = !pointingHand();
    bool handHasGone = stirring;
    const Node* knownSpatula = spatula();
    Vec2 aim = finger_;

    for (const double start = game_.now(); game_.now() - start < kLongestHold;) {
        if (isOutOfTime()) return;
        const Node* hand = pointingHand();
        if (isFinished() || tappingHand() || (hand && handHasGone)) break;
        // A spatula already shown at the start does not end the hold; one that appears after a
        // moment without any does.
        if (!spatula()) knownSpatula = nullptr;
        if (spatula() && !knownSpatula) break;
        if (hand) aim = hand->position();
        handHasGone = !hand;

        const Vec2 way = nextMove(aim, stirring, static_cast<float>(game_.now() - start)) - finger_;
        // Limits the step: at scale 1, a target 90 away gives a factor of 0.5 and a move of 45,
        // and one within 45 is reached at once. The inner maximum avoids dividing by zero.
        finger_ = finger_ +
                  way * std::min(1.f, kFingerSpeed * std::max(scaleX, scaleY) / std::max(way.length(), 1.f));
        game_.move(finger_);
    }
    game_.up();
}

const Node* Cook::heldTool(std::string_view picture) {
    const Node* tool = game_.findShown(picture);
    // A tool counts as held if its x equals the finger's exactly.
    return tool && tool->position().x == finger_.x ? tool : nullptr;
}

// Special tools and marks come before the general search, whose radius grows from 0 towards 320
// design units over 4 seconds and then starts again.
Vec2 Cook::nextMove(Vec2 aim, bool stirring, float seconds) {
    if (game_.findShown("knife.png")) return scaled(100, 300);
    if (const Node* mark = game_.findShown("cb5_indication.png")) return mark->position();
    if (stirring) return aim + circling(55, seconds);

    // A brush and a spatula work with their lower-left ends.
    if (const Node* brush = heldTool("is2_brush.png")) {
        for (const char* film :
             {"is2_pan_oil1.png", "is2_pan_oil2.png", "is2_pan_oil3.png", "is2_pan_oil4.png"}) {
            const Node* mould = game_.findAll(film).at(0);
            // The offset from the brush's corner to its position; adding it to the target brings
            // the corner there, not the middle.
            const Vec2 grip = brush->position() - brush->boundingBox().corner();
            // Stays on the first film that is not yet opaque, then moves to the next.
            if (mould->opacity() < 255) return mould->screenPosition() + grip + circling(15, seconds);
        }
    }
    if (heldTool("spatula_1.png")) aim = aim + Vec2{95, 75} * minscale;

    // The hand points only roughly: search in widening circles, again and again.
    return aim + circling(80 * std::fmod(seconds, 4.f), seconds);
}

}  // namespace tiffin
