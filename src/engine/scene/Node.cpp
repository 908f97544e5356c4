/*
 * Keeps the scene tree in drawing order and walks it for stepping, touch and painting. `adopt`
 * keeps `children_` sorted by z, and the walks rely on that to put a node between its negative
 * children and the rest. Removal marks a subtree at once but leaves freeing it to the stage, so
 * node lists taken earlier in the frame stay valid.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"

namespace tiffin {
namespace {

class EveryFrame final : public TimedChange {
public:
    explicit EveryFrame(std::function<void()> callback)
        : TimedChange(kEndless), callback_(std::move(callback)) {}

    void begin(Playback&, double) override {}
    void seek(Playback&, double time) override {
        if (time > 0) callback_();  // a new action is also shown its very beginning, which is no frame
    }

private:
    std::function<void()> callback_;
};

}  // namespace

Node& Node::adopt(std::unique_ptr<Node> child, int z) {
    child->parent_ = this;
    child->z_ = z;
    // Past the children of equal z, so the newest is drawn last among them: 0 put into {-1, 0, 2}
    // lands before the 2.
    const auto above = std::ranges::upper_bound(children_, z, {}, &Node::z_);
    return **children_.insert(above, std::move(child));
}

std::unique_ptr<Node> Node::release(Node& child) {
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> released = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    return released;
}

void Node::removeFromParent() {
    if (!parent_) return;
    for (Node* node : subtree()) {
        // Descendants are marked too, since the frame's list may still hold them and `step` goes
        // by this flag.
        node->removed_ = true;
        node->stopAllActions();
        node->unscheduleAll();
    }
    engine().stage().discard(parent_->release(*this));
}

void Node::setZ(int z) {
    // z changes only while the node is out of the list, so the list stays sorted; at its new z the
    // node goes on top of its equals.
    if (Node* parent = parent_; parent && z != z_) parent->adopt(parent->release(*this), z);
}

Node* Node::childWithTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

std::vector<Node*> Node::subtree() {
    std::vector<Node*> nodes;
    collect(nodes);
    return nodes;
}

void Node::collect(std::vector<Node*>& nodes) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->collect(nodes);
    nodes.push_back(this);
    for (; child != children_.end(); ++child) (*child)->collect(nodes);
}

void Node::setOpacity(int opacity) {
    // `Sprite::draw` narrows this to eight bits, where 256 would wrap to 0 and vanish.
    opacity_ = std::clamp(opacity, 0, 255);
}

Transform Node::toParent() const {
    Transform transform =
        Transform::of(position_, rotation_, {scale_.x * std::cos(radians(flip_)), scale_.y});
    // Shifts the origin so that the anchor lands on the position: a 100 by 40 node, anchored at
    // its middle and placed at (200, 100) without scale or turn, starts at (150, 80).
    transform.origin = transform.apply({-anchor_.x * size_.width, -anchor_.y * size_.height});
    return transform;
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

bool Node::boxContains(Vec2 screenPoint) const {
    return boundingBox().contains(parent_ ? parent_->toLocal(screenPoint) : screenPoint);
}

void Node::after(float seconds, std::function<void()> callback) {
    run(sequence(delay(seconds), call(std::move(callback))));
}

void Node::scheduleOnce(float seconds, std::function<void()> callback) {
    schedules_.add(*this, sequence(delay(seconds), call(std::move(callback))));
}

void Node::scheduleEvery(float seconds, std::function<void()> callback) {
    schedules_.add(*this, forever(delay(seconds), call(std::move(callback))));
}

void Node::scheduleEveryFrame(std::function<void()> callback) {
    schedules_.add(*this, std::make_unique<EveryFrame>(std::move(callback)));
}

void Node::step(float seconds) {
    // The flag is asked afresh before each part, as a callback in the one before may have removed
    // the node.
    if (!removed_) actions_.step();
    if (!removed_) schedules_.step();
    if (!removed_) update(seconds);
}

void Node::paint(Painter& painter) {
    std::vector<Placed> nodes;
    // The ancestors' transforms count here but their visibility does not, so a node under a hidden
    // parent can still be painted.
    collectVisible(parent_ ? parent_->toScreen() : Transform{}, nodes);
    std::ranges::stable_sort(nodes, {}, [](const Placed& placed) { return placed.node->globalZ_; });
    for (const auto& [node, transform] : nodes) node->draw(painter, transform);
}

void Node::collectVisible(const Transform& parentToScreen, std::vector<Placed>& nodes) {
    if (!visible_) return;
    const Transform transform = parentToScreen * toParent();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->collectVisible(transform, nodes);
    nodes.push_back({this, transform});
    for (; child != children_.end(); ++child) (*child)->collectVisible(transform, nodes);
}

}  // namespace tiffin
