#include "engine/graphics/PageCurl.h"

#include <algorithm>

namespace tiffin {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kStripsInRoll = 24;
constexpr Colour kPaper{255, 246, 226, 225};

using Polygon = std::vector<Vec2>;

/// The page wraps round a cylinder that lies along a slanted fold line.
struct Roll {
    Vec2 outwards;  ///< across the fold, towards the lifted corner
    float fold;     ///< where the page leaves the table, measured along `outwards`
    float radius;

    /// How far beyond the fold a point of the flat page lies.
    float depth(Vec2 p) const { return p.x * outwards.x + p.y * outwards.y - fold; }
    /// How far round the cylinder it has gone: 0 still flat, pi lying back over the page.
    float angle(Vec2 p) const { return std::clamp(depth(p) / radius, 0.f, kPi); }

    Vec2 bend(Vec2 p) const {
        const float beyond = std::max(depth(p), 0.f);
        const float foldedBack = std::max(beyond - kPi * radius, 0.f);
        return p + outwards * (radius * std::sin(angle(p)) - foldedBack - beyond);
    }
};

/// The part of `polygon` where `inside` is not negative.
template <typename Measure>
Polygon clip(const Polygon& polygon, Measure inside) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        if (inside(a) >= 0) kept.push_back(a);
        if ((inside(a) >= 0) != (inside(b) >= 0))
            kept.push_back(mix(a, b, inside(a) / (inside(a) - inside(b))));
    }
    return kept;
}

/// Triangles for the band of the page between two depths.
template <typename MakeVertex>
std::vector<Vertex> band(Size page, const Roll& roll, float from, float to, MakeVertex vertex) {
    Polygon part{{0, 0}, {page.width, 0}, {page.width, page.height}, {0, page.height}};
    part = clip(part, [&](Vec2 p) { return roll.depth(p) - from; });
    part = clip(part, [&](Vec2 p) { return to - roll.depth(p); });
    std::vector<Vertex> fan;
    for (std::size_t i = 2; i < part.size(); ++i) {
        fan.insert(fan.end(), {vertex(part[0]), vertex(part[i - 1]), vertex(part[i])});
    }
    return fan;
}

Colour shaded(Colour colour, float light) {
    const auto dim = [light](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * light); };
    return {dim(colour.r), dim(colour.g), dim(colour.b), colour.a};
}

}  // namespace

void drawCurledPage(Painter& painter, Texture& page, Size size, float lifted) {
    const float slant = radians(mix(-32.f, -8.f, lifted));
    const float radius = 0.11f * size.height;
    const float shadowWidth = 2.2f * radius;
    const Vec2 outwards{std::cos(slant), std::sin(slant)};
    const Roll roll{outwards, mix(size.width * outwards.x, size.height * outwards.y - shadowWidth, lifted),
                    radius};
    const float far = 2 * (size.width + size.height);

    const auto shadow = [&](Vec2 p) {
        const float strength = std::clamp(1 - roll.depth(p) / shadowWidth, 0.f, 1.f);
        return Vertex{p, {}, {40, 16, 0, static_cast<std::uint8_t>(190 * strength)}};
    };
    const auto surface = [&](Colour colour) {
        return [&, colour](Vec2 p) {
            const float light = 1 - 0.3f * std::sin(roll.angle(p));
            return Vertex{roll.bend(p), {p.x / size.width, p.y / size.height}, shaded(colour, light)};
        };
    };
    const auto drawBand = [&](float from, float to, bool showsBack) {
        painter.triangles(page.id(), kBlendOpaque, band(size, roll, from, to, surface(Colour{})));
        if (showsBack)
            painter.triangles(TextureId::none, kBlendNormal, band(size, roll, from, to, surface(kPaper)));
    };

    // From the table upwards, so that each band covers what lies beneath it.
    painter.triangles(TextureId::none, kBlendNormal, band(size, roll, 0, shadowWidth, shadow));
    drawBand(-far, 0, false);
    const float strip = kPi * radius / kStripsInRoll;
    for (int i = 0; i < kStripsInRoll; ++i) drawBand(i * strip, (i + 1) * strip, i >= kStripsInRoll / 2);
    drawBand(kStripsInRoll * strip, far, true);
}

}  // namespace tiffin
