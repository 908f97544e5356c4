#include "engine/graphics/PageCurl.h"

#include <algorithm>
#include <array>

namespace tiffin {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kStripsInRoll = 32;
constexpr int kPointsOnEdge = 96;
/// In pixels: a point of the flap's outline that lies this close to the line between its neighbours is
/// left out.
constexpr float kStraight = 0.05f;
constexpr int kStepsInShadow = 6;
constexpr float kFar = 1e6f;
/// The back of the page; the picture shows through it a little.
constexpr Colour kPaper{255, 248, 232, 232};
constexpr Colour kShadow{48, 20, 4};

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

    /// The depth at which the page stands on edge; beyond it, its back is seen.
    float crest() const { return radius * kPi / 2; }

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

/// The band of the flat page between two depths, anticlockwise.
Polygon band(Size page, const Roll& roll, float from, float to) {
    const Polygon whole{{0, 0}, {page.width, 0}, {page.width, page.height}, {0, page.height}};
    const Polygon beyond = clip(whole, [&](Vec2 p) { return roll.depth(p) - from; });
    return clip(beyond, [&](Vec2 p) { return to - roll.depth(p); });
}

template <typename MakeVertex>
void fill(Painter& painter, TextureId texture, const Polygon& convex, MakeVertex vertex) {
    for (std::size_t i = 2; i < convex.size(); ++i) {
        painter.triangles(texture, texture == TextureId::none ? kBlendNormal : kBlendOpaque,
                          std::array{vertex(convex[0]), vertex(convex[i - 1]), vertex(convex[i])});
    }
}

/// A point on the outline of the turned-over flap, and the direction that leads away from the flap.
struct Spoke {
    Vec2 flat;
    Vec2 bent;
    Vec2 away;
};

std::vector<Spoke> outlineOfFlap(Size page, const Roll& roll) {
    const Polygon corners = band(page, roll, roll.crest(), kFar);
    std::vector<Spoke> points;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        for (float step = 0; step < kPointsOnEdge; ++step) {
            const Vec2 flat = mix(corners[i], corners[(i + 1) % corners.size()], step / kPointsOnEdge);
            const Vec2 bent = roll.bend(flat);
            if (points.empty() || (bent - points.back().bent).length() > 0.5f) points.push_back({flat, bent});
        }
    }
    // Beyond the roll, the flap lies flat and evenly lit, and its outline runs straight: there the ends of
    // each stretch are enough, and spare the rasteriser thousands of slivers.
    const auto liesFlat = [&](const Spoke& point) { return roll.depth(point.flat) >= 2 * roll.crest(); };
    std::vector<Spoke> kept;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Spoke& before = kept.empty() ? points.back() : kept.back();
        const Spoke& after = points[(i + 1) % points.size()];
        const Vec2 chord = after.bent - before.bent;
        const Vec2 off = points[i].bent - before.bent;
        const float distance = std::abs(chord.x * off.y - chord.y * off.x) / std::max(chord.length(), 1e-3f);
        if (!liesFlat(before) || !liesFlat(points[i]) || !liesFlat(after) || distance > kStraight)
            kept.push_back(points[i]);
    }
    points = std::move(kept);

    const auto heading = [&](std::size_t from) {
        const Vec2 edge = points[(from + 1) % points.size()].bent - points[from % points.size()].bent;
        return std::atan2(edge.y, edge.x);
    };
    std::vector<Spoke> spokes;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Turned over, the outline runs clockwise. A corner is rounded with a fan of spokes.
        const float before = heading(i + points.size() - 1);
        const float turn = std::remainder(heading(i) - before, 2 * kPi);
        const float fan = 1 + std::floor(std::abs(turn) / radians(10));
        for (float k = 0.5f; k < fan; ++k) {
            const float angle = before + turn * k / fan;
            spokes.push_back({points[i].flat, points[i].bent, {-std::sin(angle), std::cos(angle)}});
        }
    }
    return spokes;
}

/// Draws a border round the flap between two distances from it.
template <typename ColourAt>
void border(Painter& painter, const std::vector<Spoke>& outline, float inner, float outer,
            ColourAt colourAt) {
    const auto vertex = [&](const Spoke& spoke, float distance) {
        return Vertex{spoke.bent + spoke.away * distance, {}, colourAt(spoke.flat, distance)};
    };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Spoke& a = outline[i];
        const Spoke& b = outline[(i + 1) % outline.size()];
        painter.triangles(TextureId::none, kBlendNormal,
                          std::array{vertex(a, inner), vertex(a, outer), vertex(b, outer), vertex(a, inner),
                                     vertex(b, outer), vertex(b, inner)});
    }
}

Colour faded(Colour colour, float opacity) {
    colour.a = static_cast<std::uint8_t>(255 * std::clamp(opacity, 0.f, 1.f));
    return colour;
}

/// A shadow that has tailed off to nothing when `way` reaches 1.
Colour shadow(float strength, float way) {
    return faded(kShadow, strength * (1 - way) * (1 - way));
}

/// Brightest where the roll faces a lamp above and to the right, and a warm brown where it stands on edge.
Colour lit(Colour colour, float angle) {
    const float glint = std::exp(-std::pow((angle - 0.84f * kPi) / 0.3f, 2.f));
    const float onEdge = std::pow(std::sin(angle), 4.f);
    const float shade = 0.42f * onEdge + (angle > kPi / 2 ? 0.09f * (1 - glint) : 0);
    const auto blend = [shade](float from, float to) {
        return static_cast<std::uint8_t>(mix(from, to, shade));
    };
    return {blend(colour.r, 96), blend(colour.g, 52), blend(colour.b, 20), colour.a};
}

/// The roll casts a shadow this far across the table.
float shadowWidth(float radius) {
    return 2.8f * radius;
}

Roll rollOf(Size size, float lifted) {
    const float slant = radians(mix(-38.f, -8.f, lifted));
    const float radius = mix(0.05f, 0.15f, lifted) * size.height;
    const Vec2 outwards{std::cos(slant), std::sin(slant)};
    const float fold = mix(size.width * outwards.x, size.height * outwards.y - shadowWidth(radius), lifted);
    return {outwards, fold, radius};
}

}  // namespace

PageShown partOfPageShown(Size size, float lifted) {
    const Roll roll = rollOf(size, lifted);
    // Beyond the roll, the flap is seen where it lands on the target, folded back.
    Polygon flap = band(size, roll, 2 * roll.crest(), kFar);
    flap = clip(flap, [&](Vec2 p) { return roll.bend(p).x; });
    flap = clip(flap, [&](Vec2 p) { return size.width - roll.bend(p).x; });
    flap = clip(flap, [&](Vec2 p) { return roll.bend(p).y; });
    flap = clip(flap, [&](Vec2 p) { return size.height - roll.bend(p).y; });
    const auto boxRound = [&](std::initializer_list<Polygon> parts) {
        Rect box;
        for (const Polygon& part : parts) {
            if (part.empty()) continue;
            const auto [left, right] = std::ranges::minmax(part, {}, &Vec2::x);
            const auto [bottom, top] = std::ranges::minmax(part, {}, &Vec2::y);
            box = united(box, {left.x, bottom.y, right.x - left.x, top.y - bottom.y});
        }
        if (box.isEmpty()) return box;
        // Pictures are sampled between pixels.
        constexpr float kMargin = 2;
        return common({box.x - kMargin, box.y - kMargin, box.width + 2 * kMargin, box.height + 2 * kMargin},
                      {0, 0, size.width, size.height});
    };
    return {boxRound({band(size, roll, -kFar, 0)}), boxRound({band(size, roll, 0, 2 * roll.crest()), flap})};
}

void drawCurledPage(Painter& painter, Texture& page, TextureId beneath, Size size, float lifted) {
    const Roll roll = rollOf(size, lifted);
    const float radius = roll.radius;
    const float shadowSpan = shadowWidth(radius);

    const auto drawBand = [&](TextureId texture, Colour colour, float from, float to) {
        fill(painter, texture, band(size, roll, from, to), [&](Vec2 p) {
            return Vertex{roll.bend(p), {p.x / size.width, p.y / size.height}, lit(colour, roll.angle(p))};
        });
    };
    const auto drawQuarterTurn = [&](TextureId texture, Colour colour, float from) {
        const float strip = kPi * radius / kStripsInRoll;
        for (int i = 0; i < kStripsInRoll / 2; ++i)
            drawBand(texture, colour, from + i * strip, from + (i + 1) * strip);
    };

    // From the table upwards: what the page has not covered yet, the roll's shadow, the face of the page
    // as it rolls, the flap's shadow, the flap. Where the page lies flat, the target shows it already.
    fill(painter, beneath, band(size, roll, 0, kFar), [&](Vec2 p) {
        return Vertex{p, {p.x / size.width, p.y / size.height}, {}};
    });
    for (float i = 0; i < kStepsInShadow; ++i) {
        const float step = shadowSpan / kStepsInShadow;
        fill(painter, TextureId::none, band(size, roll, i * step, (i + 1) * step), [&](Vec2 p) {
            return Vertex{p, {}, shadow(0.8f, roll.depth(p) / shadowSpan)};
        });
    }
    drawQuarterTurn(page.id(), {}, 0);

    const std::vector<Spoke> outline = outlineOfFlap(size, roll);
    const float reach = 0.7f * radius;
    for (float i = 0; i < kStepsInShadow; ++i) {
        border(painter, outline, reach * i / kStepsInShadow, reach * (i + 1) / kStepsInShadow,
               [&](Vec2, float distance) { return shadow(0.36f, distance / reach); });
    }

    for (const auto& [texture, colour] : {std::pair{page.id(), Colour{}}, {TextureId::none, kPaper}}) {
        drawQuarterTurn(texture, colour, roll.crest());
        drawBand(texture, colour, 2 * roll.crest(), kFar);
    }
    // Triangles have jagged edges; a pixel of feathering hides them.
    border(painter, outline, -0.25f, 1.25f,
           [&](Vec2 p, float distance) { return faded(lit(kPaper, roll.angle(p)), distance < 0 ? 1 : 0); });
}

}  // namespace tiffin
