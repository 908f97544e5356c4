#include "engine/graphics/Painter.h"

#include <array>

namespace tiffin {

Painter::Painter(Graphics& graphics, TextureId target, Size size, ColourMask mask)
    : graphics_(graphics), target_(target), size_(size) {
    state_.mask = mask;
}

void Painter::clear(Colour colour) {
    batch_.clear();
    graphics_.setTarget(target_);
    graphics_.clear(colour);
}

void Painter::picture(Texture& texture, const Transform& transform, Size size, const Paint& paint) {
    const Rect box = transform.bounds({0, 0, size.width, size.height});
    const bool onTarget =
        box.width > 0 && box.height > 0 && box.intersects({0, 0, size_.width, size_.height});
    if (paint.tint.a == 0 || !onTarget || texture.id() == TextureId::none) return;
    quad(texture.id(), transform, size, paint);
}

void Painter::wash(Colour colour) {
    quad(TextureId::none, {}, size_, {.tint = colour});
}

void Painter::quad(TextureId texture, const Transform& transform, Size size, const Paint& paint) {
    const auto corner = [&](float u, float v) {
        const Rect& source = paint.source;
        return Vertex{transform.apply({u * size.width, v * size.height}),
                      {source.x + u * source.width, source.y + v * source.height},
                      paint.tint};
    };
    triangles(texture, paint.blend,
              std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)});
}

void Painter::triangles(TextureId texture, Blend blend, std::span<const Vertex> vertices) {
    if (texture != state_.texture || blend != state_.blend) flush();
    state_.texture = texture;
    state_.blend = blend;
    batch_.insert(batch_.end(), vertices.begin(), vertices.end());
}

void Painter::flush() {
    if (batch_.empty()) return;
    graphics_.setTarget(target_);
    graphics_.drawTriangles(state_, batch_);
    batch_.clear();
}

}  // namespace tiffin
