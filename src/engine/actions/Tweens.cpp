// The actions that change one property of a node.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace tiffin {
namespace {

/// Applies a progress of (about) 0 to 1.
using Step = std::function<void(Node&, float)>;
/// Looks at the node when the action begins and decides what the action does to it.
using Plan = std::function<Step(Node&)>;

// Keeps the plan and asks it for a new step at each begin, so a repeated action starts from the
// node as it is then, not as it was when the action was built.
class Tween final : public TimedChange {
public:
    Tween(float seconds, Plan plan) : TimedChange(seconds), plan_(std::move(plan)) {}

    // Has to come before seek, which calls the step made here.
    void begin(Playback& playback, double) override { step_ = plan_(playback.node); }
    void seek(Playback& playback, double time) override {
        // An action without length goes straight to its end, which also avoids dividing by zero.
        step_(playback.node, duration() > 0 ? static_cast<float>(time / duration()) : 1);
    }

private:
    Plan plan_;
    Step step_;
};

Action tween(float seconds, Plan plan) {
    return std::make_unique<Tween>(seconds, std::move(plan));
}

Action instantly(std::function<void(Node&)> change) {
    // The change is made by seek, not by begin. Together goes on seeking a shorter part while
    // longer ones run, so the change must bear being made more than once.
    return tween(0, [change](Node&) -> Step { return [change](Node& node, float) { change(node); }; });
}

// The returned step remembers the position it last set. Any difference found at the next call was
// made by something else, and is added to the path instead of being overwritten, so moves that run
// together add up.
Step travel(Vec2 from, Vec2 to, float height, int jumps) {
    return [=, left = from, carried = Vec2{}](Node& node, float t) mutable {
        // Having set x to 50 and finding 53, it carries 3 from then on: a path point of 60 is set
        // as 63.
        carried = carried + (node.position() - left);  // by whatever else has moved the node since
        // With 2 jumps, t = 0.25 is the middle of the first hop, where 4 * 0.5 * 0.5 gives the
        // full height. At t = 1 the remainder is 0, so the node lands.
        const float hop = std::fmod(t * jumps, 1.f);
        // At the end `to` is taken as it is, because from + (to - from) may differ from it by
        // rounding.
        left = (t == 1 ? to : from + (to - from) * t) + carried + Vec2{0, height * 4 * hop * (1 - hop)};
        node.setPosition(left);
    };
}

Step turn(float from, float degrees) {
    return [=](Node& node, float t) { node.setRotation(from + degrees * t); };
}

}  // namespace

Action moveTo(float seconds, Vec2 position) {
    // With no height the hop adds nothing and the path is a straight line.
    return jumpTo(seconds, position, 0);
}

Action moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0);
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, [=](Node& node) { return travel(node.position(), position, height, jumps); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return tween(seconds, [=](Node& node) {
        // The target is worked out at begin, so each repetition goes on from where the last one
        // ended.
        return travel(node.position(), node.position() + offset, height, jumps);
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float x, float y) {
    return tween(seconds, [to = Vec2{x, y}](Node& start) -> Step {
        return [from = start.scale(), to](Node& node, float t) { node.setScale(mix(from, to, t)); };
    });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        const float from = std::remainder(node.rotation(), 360.f);
        // The remainder lies within -180 to 180, which makes it the shorter way round. From 170 to
        // -170 the difference of -340 becomes 20, and the node ends at 190, the same angle.
        return turn(from, std::remainder(degrees - from, 360.f));
    });
}

Action rotateBy(float seconds, float degrees) {
    // Drops whole turns first, so that endless turning does not build up ever larger angles: 370
    // starts again from 10.
    return tween(seconds, [=](Node& node) { return turn(std::fmod(node.rotation(), 360.f), degrees); });
}

Action flipBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& start) -> Step {
        return [from = std::fmod(start.flip(), 360.f), degrees](Node& node, float t) {
            node.setFlip(from + degrees * t);
        };
    });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node& start) -> Step {
        return [from = start.opacity(), opacity](Node& node, float t) {
            // Rounds to the nearest, where the cast alone would cut off: halfway from 0 to 255 is
            // 128, not 127.
            node.setOpacity(static_cast<int>(std::lround(mix<float>(from, opacity, t))));
        };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action frames(const std::vector<std::string>& pictures, float secondsEach) {
    std::vector<Action> steps;
    for (const std::string& picture : pictures) {
        // The textures are fetched while the action is being built, so playing it looks nothing
        // up. The node must be a Sprite; for any other the cast throws std::bad_cast.
        steps.push_back(instantly([texture = engine().textures().get(picture)](Node& node) {
            dynamic_cast<Sprite&>(node).setPicture(texture);
        }));
        // The last picture is held as long as the others, which keeps the rhythm even when the
        // frames are repeated.
        steps.push_back(delay(secondsEach));
    }
    return sequence(std::move(steps));
}

Action delay(float seconds) {
    return tween(seconds, [](Node&) -> Step { return [](Node&, float) {}; });
}

Action appear() {
    return instantly([](Node& node) { node.show(); });
}

Action vanish() {
    return instantly([](Node& node) { node.hide(); });
}

Action placeAt(Vec2 position) {
    // A travel running on the same node takes this for outside movement and goes on from the new
    // place.
    return instantly([=](Node& node) { node.setPosition(position); });
}

}  // namespace tiffin
