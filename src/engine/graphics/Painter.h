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
/// It leaves out what cannot be seen: the clear parts of pictures, and whatever an opaque picture that
/// fills the target hides. Opaque pictures are laid on without blending.
class Painter {
public:
    /// Paints on a surface, or on the screen for `TextureId::none`.
    Painter(Graphics& graphics, TextureId target, Size size, ColourMask mask = ColourMask::all);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void clear(Colour colour);
    /// Stretches the texture over the box from (0, 0) to `size`, mapped by `transform`.
    void picture(Texture& texture, const Transform& transform, Size size, const Paint& paint = {});
    /// Lays a colour over the whole target.
    void wash(Colour colour);
    /// Lays a surface of the target's size over the whole target, hiding all that is beneath.
    void cover(TextureId surface);
    void triangles(TextureId texture, Blend blend, std::span<const Vertex> vertices);

private:
    struct Batch {
        DrawState state;
        std::size_t first;
        std::size_t count;
    };

    /// Draws the `part` of the box from (0, 0) to `size`, a part of the unit square. The texture holds the
    /// part `held` of the picture.
    void quad(TextureId texture, const Transform& transform, Size size, const Rect& part, const Paint& paint,
              const Rect& held = {0, 0, 1, 1});
    bool isOnTarget(const Rect& box) const;
    bool covers(const Transform& transform, const Rect& box) const;
    void forgetWhatIsBeneath();

    Graphics& graphics_;
    TextureId target_;
    Size size_;
    ColourMask mask_;
    std::vector<Batch> batches_;
    std::vector<Vertex> vertices_;
};

}  // namespace tiffin
