/*
 * Works out overlaps and hulls of boxes, and builds, inverts and measures affine maps. A map is
 * held as the images of the two axes and the origin, so each function here only combines those
 * three vectors.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <limits>

namespace tiffin {

Rect common(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.right(), b.right());
    const float top = std::min(a.top(), b.top());
    // Boxes that merely touch share no area and give the empty box, though Rect::intersects counts
    // them as meeting.
    if (right <= left || top <= bottom) return {};
    return {left, bottom, right - left, top - bottom};
}

Rect united(const Rect& a, const Rect& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    const float cos = std::cos(radians(degrees));
    const float sin = std::sin(radians(degrees));
    // At 90 degrees the x axis points to (0, -1), which is clockwise with y upwards.
    return {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, position};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 corner = apply(rect.corner());
    const Vec2 along = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // A mapped side that runs left or down moves the box's corner by that much: one of (-10, 0)
    // shifts it left by 10.
    return {corner.x + std::min(along.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(along.y, 0.f) + std::min(up.y, 0.f), std::abs(along.x) + std::abs(up.x),
            std::abs(along.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        constexpr float kFar = std::numeric_limits<float>::infinity();
        // With both axes zero, every finite point lands on the infinite origin, which no finite
        // box contains.
        return {{}, {}, {kFar, kFar}};
    }
    const Transform linear{
        Vec2{yAxis.y, -xAxis.y} * (1 / determinant), Vec2{-yAxis.x, xAxis.x} * (1 / determinant), {}};
    // Undoing the move comes first, so the old origin goes through the inverted axes and is
    // negated.
    return {linear.xAxis, linear.yAxis, linear.apply(origin) * -1};
}

}  // namespace tiffin
