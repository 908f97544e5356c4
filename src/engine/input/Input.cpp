/*
 * Follows one finger from press to release and hands it to the touched control and the controls
 * round it or, if there are none, to the layers. Moves are only noted as they come; the stage's
 * frame step or a release delivers the latest. A callback may detach the scene, which empties
 * `finger_` and `pressed_`, so later steps look at the state again.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Control.h"
#include "engine/input/Layer.h"

namespace tiffin {
namespace {

template <typename T>
std::vector<T*> topmostFirst(Scene& scene) {
    std::vector<T*> found;
    for (Node* node : scene.subtree()) {
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    // The subtree comes back to front, so a stable ascending sort and a reversal put the topmost
    // first: global z 0, 1, 0 for A, B, C gives B, C, A.
    std::ranges::stable_sort(found, {}, &Node::globalZ);
    std::ranges::reverse(found);
    return found;
}

}  // namespace

void Input::attachTo(Scene* scene) {
    if (scene == scene_) return;
    scene_ = scene;
    finger_.reset();
    moveWaiting_ = false;
    for (Control* control : std::exchange(pressed_, {})) control->onCancel();
}

void Input::forgetRemovedNodes() {
    // The stage calls this before it frees discarded nodes, or these pointers would dangle;
    // removed controls get no `onCancel`.
    std::erase_if(pressed_, [](const Control* control) { return control->isRemoved(); });
}

void Input::touchDown(Finger finger, Vec2 point) {
    if (!scene_ || finger_) return;
    finger_ = finger;
    point_ = point;
    for (Node* node = controlAtTouch(); node; node = node->parent()) {
        if (auto* control = dynamic_cast<Control*>(node)) pressed_.push_back(control);
    }
    takenByControl_ = !pressed_.empty();
    for (Control* control : pressed_) control->onPress(point);
    tellLayersOfTouch(&Layer::onTouchBegan);
}

void Input::touchMove(Finger finger, Vec2 point) {
    if (finger != finger_) return;
    point_ = point;
    moveWaiting_ = true;
}

void Input::touchUp(Finger finger) {
    if (finger == finger_) releaseTouch();
}

void Input::releaseTouch() {
    flushMove();
    if (!std::exchange(finger_, std::nullopt)) return;
    deliver([this] {
        for (Control* control : std::exchange(pressed_, {})) control->onRelease(point_);
    });
    tellLayersOfTouch(&Layer::onTouchEnded);
}

void Input::backKey() {
    tellLayers([](Layer& layer) { layer.onBackKey(); });
}

void Input::deliverMove() {
    flushMove();
    movedThisFrame_ = false;
}

void Input::flushMove() {
    // A second move in one frame is dropped, not put off, but `point_` still has its place for the
    // release.
    if (!std::exchange(moveWaiting_, false) || std::exchange(movedThisFrame_, true)) return;
    dragControls();
    tellLayersOfTouch(&Layer::onTouchMoved);
}

void Input::dragControls() {
    const auto winner =
        std::ranges::find_if(pressed_, [this](Control* control) { return control->onDrag(point_); });
    if (winner == pressed_.end()) return;
    // With {button, list} pressed, if only the list takes the drag, the button is cancelled and
    // {list} stays; controls outside the winner are kept unasked.
    std::for_each(pressed_.begin(), winner, [](Control* control) { control->onCancel(); });
    pressed_.erase(pressed_.begin(), winner);
}

Control* Input::controlAtTouch() const {
    for (Control* control : topmostFirst<Control>(*scene_)) {
        if (control->isUsable() && control->wantsTouch(point_)) return control;
    }
    return nullptr;
}

void Input::deliver(const std::function<void()>& event) {
    if (scene_) audio().onBehalfOf(*scene_, event);
}

void Input::tellLayers(const std::function<void(Layer&)>& event) {
    deliver([&] {
        for (Layer* layer : topmostFirst<Layer>(*scene_)) {
            if (scene_ && !layer->isRemoved()) event(*layer);  // a layer above may have left the scene
        }
    });
}

void Input::tellLayersOfTouch(void (Layer::*handler)(Vec2)) {
    // Holds until the next press, even once `pressed_` is empty, so layers do not hear the end of
    // a touch that a control took.
    if (takenByControl_) return;
    tellLayers([&](Layer& layer) {
        if (layer.isTouchEnabled()) (layer.*handler)(point_);
    });
}

}  // namespace tiffin
