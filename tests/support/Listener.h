#pragma once

#include <string>

#include "engine/input/Layer.h"

namespace tiffin {

/// Writes down what it hears, each touch with its x: "down10 move12 up12 back ".
struct Listener : Layer {
    explicit Listener(std::string& heard) : heard(heard) {}

    void onTouchBegan(Vec2 point) override { note("down", point); }
    void onTouchMoved(Vec2 point) override { note("move", point); }
    void onTouchEnded(Vec2 point) override { note("up", point); }
    void onBackKey() override { heard += "back "; }
    void note(const std::string& what, Vec2 point) {
        lastPoint = point;
        heard += what + std::to_string(std::lround(point.x)) + " ";
    }

    std::string& heard;
    Vec2 lastPoint;
};

}  // namespace tiffin
