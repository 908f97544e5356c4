#pragma once

#include <cmath>
#include <numbers>

namespace tiffin {

/// A point or an offset. The origin is at the lower left and y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;

    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// An axis-aligned box with its lower-left corner at (x, y). Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 corner() const { return {x, y}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }

    constexpr bool contains(Vec2 p) const { return x <= p.x && p.x <= right() && y <= p.y && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    /// A box of no area holds nothing, not even its edges.
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// The box that the two share; empty if they share nothing.
Rect common(const Rect& a, const Rect& b);
/// The box round both. An empty box adds nothing.
Rect united(const Rect& a, const Rect& b);

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

/// The value `t` of the way from `from` to `to`; `t` may overshoot.
template <typename T>
constexpr T mix(T from, T to, float t) {
    return from * (1 - t) + to * t;
}

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves to `position`.
    static Transform of(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 apply(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    /// The axis-aligned box round the mapped `rect`.
    Rect bounds(const Rect& rect) const;
    /// A map that flattens (scale 0) has no inverse; its "inverse" sends every point to infinity.
    Transform inverse() const;

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Transform linear{outer.xAxis, outer.yAxis, {}};
        return {linear.apply(inner.xAxis), linear.apply(inner.yAxis), outer.apply(inner.origin)};
    }
};

}  // namespace tiffin
