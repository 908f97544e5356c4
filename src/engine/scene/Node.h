#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/actions/ActionList.h"
#include "engine/core/Geometry.h"

namespace tiffin {

class Painter;

/// A place in the scene tree. It owns its children, and its actions and schedules end with it.
/// Position, scale, rotation and visibility pass to the children; opacity does not.
class Node {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree.

    /// Makes a child at z-order `z`. Negative z is drawn behind the parent, equal z in the order added.
    template <typename T, typename... Arguments>
    T& add(int z, Arguments&&... arguments) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...), z));
    }
    /// Safe from inside the node's own callbacks: it is freed only when the frame is over.
    void removeFromParent();
    bool isRemoved() const { return removed_; }

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* childWithTag(int tag) const;
    /// This node and all below it, back to front.
    std::vector<Node*> subtree();

    int z() const { return z_; }
    void setZ(int z);
    /// A node with a higher global z is drawn above all others, wherever it is in the tree.
    void setGlobalZ(int z) { globalZ_ = z; }
    int globalZ() const { return globalZ_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Where it is and how it looks.

    /// Where the anchor lies in the parent's space.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    /// The point that it is placed by and turns about, as fractions of its size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Degrees about its vertical axis.
    float flip() const { return flip_; }
    void setFlip(float degrees) { flip_ = degrees; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    /// The middle of its own picture, in its own space: where a child sits to be centred on it.
    Vec2 centre() const { return size_.centre(); }

    /// 0 to 255.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    /// Visible, and so are all its ancestors.
    bool isShowing() const { return visible_ && (!parent_ || parent_->isShowing()); }

    Transform toParent() const;
    Transform toScreen() const;
    Vec2 toLocal(Vec2 screenPoint) const { return toScreen().inverse().apply(screenPoint); }
    Vec2 screenPosition() const { return parent_ ? parent_->toScreen().apply(position_) : position_; }
    /// Its own picture without its children, axis-aligned in the parent's space, hidden or not.
    Rect boundingBox() const { return toParent().bounds({0, 0, size_.width, size_.height}); }
    /// Whether the bounding box holds a point given on the screen.
    bool boxContains(Vec2 screenPoint) const;

    // Time.

    ActionId run(Action action) { return actions_.add(*this, std::move(action)); }
    /// Stops one action, if it is still running, and leaves the others be.
    void stop(ActionId action) { actions_.stop(action); }
    /// Runs a delay and then the callback, as an action.
    void after(float seconds, std::function<void()> callback);
    void stopAllActions() { actions_.stopAll(); }
    int runningActions() const { return actions_.count(); }

    /// Schedules are not actions: they are not counted or stopped with them.
    void scheduleOnce(float seconds, std::function<void()> callback);
    void scheduleEvery(float seconds, std::function<void()> callback);
    void scheduleEveryFrame(std::function<void()> callback);
    void unscheduleAll() { schedules_.stopAll(); }

    /// Moves this node, but not its children, one frame on.
    void step(float seconds);
    /// Paints it and its children where they stand on the screen.
    void paint(Painter& painter);

protected:
    /// For nodes that move by themselves: called every frame.
    virtual void update(float /*seconds*/) {}
    /// Draws the node's own picture; `transform` takes its space to the target's pixels.
    virtual void draw(Painter& /*painter*/, const Transform& /*transform*/) {}

private:
    struct Placed {
        Node* node;
        Transform transform;
    };

    Node& adopt(std::unique_ptr<Node> child, int z);
    std::unique_ptr<Node> release(Node& child);
    void collect(std::vector<Node*>& nodes);
    void collectVisible(const Transform& parentToScreen, std::vector<Placed>& nodes);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;  // in drawing order
    int z_ = 0;
    int globalZ_ = 0;
    int tag_ = kNoTag;
    bool removed_ = false;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float flip_ = 0;
    Size size_;
    int opacity_ = 255;
    bool visible_ = true;

    ActionList actions_;
    ActionList schedules_;
};

}  // namespace tiffin
