#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Texture.h"

namespace tiffin {

/// How a picture is laid on.
struct Paint {
    Colour tint = {};
    Blend blend = kBlendNormal;
    /// The part of the texture to use, as fractions of it from the lower left.
    Rect source = {0, 0, 1, 1};
};

/// Collects what is drawn on one target into batches; everything has been drawn once it is destroyed.
class Painter {
public:
    /// Paints on a surface, or on the screen for `TextureId::none`.
    Painter(Graphics& graphics, TextureId target, Size size, ColourMask mask = ColourMask::all);
    ~Painter() { flush(); }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void clear(Colour colour);
    /// Stretches the texture over the box from (0, 0) to `size`, mapped by `transform`.
    void picture(Texture& texture, const Transform& transform, Size size, const Paint& paint = {});
    /// Lays a colour over the whole target.
    void wash(Colour colour);
    void triangles(TextureId texture, Blend blend, std::span<const Vertex> vertices);

private:
    void quad(TextureId texture, const Transform& transform, Size size, const Paint& paint);
    void flush();

    Graphics& graphics_;
    TextureId target_;
    Size size_;
    DrawState state_;
    std::vector<Vertex> batch_;
};

}  // namespace tiffin
