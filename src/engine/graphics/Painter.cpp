#include "engine/graphics/Painter.h"

#include <algorithm>
#include <array>

namespace tiffin {
namespace {

/// Under this many pixels of the target to a pixel of the picture, the shader turns to smaller levels of
/// detail.
constexpr float kShrinksBelow = 0.5f;

/// The smaller of the two.
float drawnScale(const Texture& texture, const Transform& transform, Size size, const Rect& source) {
    const Size pixels{texture.size().width * kPixelsPerUnit, texture.size().height * kPixelsPerUnit};
    return std::min(transform.xAxis.length() * size.width / (pixels.width * source.width),
                    transform.yAxis.length() * size.height / (pixels.height * source.height));
}

/// The part of the unit square that `source`, a part of a picture, shares with `shown`, another part of it.
Rect overlap(const Rect& source, const Rect& shown) {
    const auto share = [](float from, float length, float shownFrom, float shownLength) {
        const float start = std::clamp((shownFrom - from) / length, 0.f, 1.f);
        const float end = std::clamp((shownFrom + shownLength - from) / length, 0.f, 1.f);
        return std::pair{start, end - start};
    };
    const auto [x, width] = share(source.x, source.width, shown.x, shown.width);
    const auto [y, height] = share(source.y, source.height, shown.y, shown.height);
    return {x, y, width, height};
}

}  // namespace

Painter::Painter(Graphics& graphics, TextureId target, Size size, ColourMask mask)
    : graphics_(graphics), target_(target), size_(size), mask_(mask) {}

Painter::~Painter() {
    graphics_.setTarget(target_);
    for (const Batch& batch : batches_) {
        graphics_.drawTriangles(batch.state, std::span(vertices_).subspan(batch.first, batch.count));
    }
}

void Painter::clear(Colour colour) {
    forgetWhatIsBeneath();
    graphics_.setTarget(target_);
    graphics_.clear(colour);
}

void Painter::picture(Texture& texture, const Transform& transform, Size size, const Paint& paint) {
    // What cannot be seen is not even decoded.
    if (paint.tint.a == 0 || !isOnTarget(transform.bounds({0, 0, size.width, size.height})) ||
        texture.id() == TextureId::none)
        return;
    const Rect part = overlap(paint.source, texture.shownPart());
    const Rect box = transform.bounds(
        {part.x * size.width, part.y * size.height, part.width * size.width, part.height * size.height});
    if (!isOnTarget(box)) return;

    if (drawnScale(texture, transform, size, paint.source) < kShrinksBelow) texture.askForSmallerLevels();
    Paint laid = paint;
    if (paint.blend == kBlendNormal && paint.tint.a == 255 && texture.isOpaque()) {
        laid.blend = kBlendOpaque;
        if (covers(transform, box)) forgetWhatIsBeneath();
    }
    quad(texture.id(), transform, size, part, laid, texture.shownPart());
}

void Painter::wash(Colour colour) {
    quad(TextureId::none, {}, size_, {0, 0, 1, 1}, {.tint = colour});
}

void Painter::cover(TextureId surface) {
    forgetWhatIsBeneath();
    quad(surface, {}, size_, {0, 0, 1, 1}, {.blend = kBlendOpaque});
}

void Painter::quad(TextureId texture, const Transform& transform, Size size, const Rect& part,
                   const Paint& paint, const Rect& held) {
    const auto corner = [&](float across, float up) {
        const float u = part.x + across * part.width;
        const float v = part.y + up * part.height;
        const Rect& source = paint.source;
        return Vertex{transform.apply({u * size.width, v * size.height}),
                      {(source.x + u * source.width - held.x) / held.width,
                       (source.y + v * source.height - held.y) / held.height},
                      paint.tint};
    };
    triangles(texture, paint.blend,
              std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)});
}

void Painter::triangles(TextureId texture, Blend blend, std::span<const Vertex> vertices) {
    const DrawState state{texture, blend, mask_};
    if (batches_.empty() || batches_.back().state != state) batches_.push_back({state, vertices_.size(), 0});
    batches_.back().count += vertices.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

bool Painter::isOnTarget(const Rect& box) const {
    return box.width > 0 && box.height > 0 && box.intersects({0, 0, size_.width, size_.height});
}

// Pixel centres lie half a pixel in, so a box that falls a little short of the edges still covers them all.
bool Painter::covers(const Transform& transform, const Rect& box) const {
    constexpr float kSlack = 0.25f;
    const bool upright = transform.xAxis.y == 0 && transform.yAxis.x == 0;
    return upright && box.x <= kSlack && box.y <= kSlack && box.right() >= size_.width - kSlack &&
           box.top() >= size_.height - kSlack;
}

void Painter::forgetWhatIsBeneath() {
    batches_.clear();
    vertices_.clear();
}

}  // namespace tiffin
