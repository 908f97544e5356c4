#pragma once

#include <optional>
#include <span>

#include "engine/core/Geometry.h"
#include "engine/core/Image.h"

namespace tiffin {

enum class TextureId : unsigned { none };

/// result = source x `source` + destination x `destination`
struct Blend {
    enum class Factor { zero, one, sourceAlpha, oneMinusSourceAlpha };
    Factor source = Factor::one;
    Factor destination = Factor::oneMinusSourceAlpha;

    friend constexpr bool operator==(Blend, Blend) = default;
};

inline constexpr Blend kBlendNormal{};
inline constexpr Blend kBlendOpaque{Blend::Factor::one, Blend::Factor::zero};
inline constexpr Blend kBlendAdd{Blend::Factor::one, Blend::Factor::one};
inline constexpr Blend kBlendErase{Blend::Factor::zero, Blend::Factor::oneMinusSourceAlpha};
/// For a source whose colours were not darkened along with its alpha: a surface with holes cut into it.
inline constexpr Blend kBlendStraight{Blend::Factor::sourceAlpha, Blend::Factor::oneMinusSourceAlpha};

enum class ColourMask { all, alphaOnly };

struct Vertex {
    Vec2 position;  ///< in pixels of the target
    Vec2 uv;        ///< (0, 0) is the texture's lower-left corner
    Colour tint;    ///< multiplies the texel; its alpha fades all four channels

    friend constexpr bool operator==(const Vertex&, const Vertex&) = default;
};

/// Whole pixels of the target, from its lower left.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const PixelBox&, const PixelBox&) = default;
};

struct DrawState {
    TextureId texture = TextureId::none;  ///< none draws the tint alone
    Blend blend;
    ColourMask mask = ColourMask::all;
    /// Only the pixels in this box are drawn; all of them, if there is none.
    std::optional<PixelBox> clip;

    friend constexpr bool operator==(const DrawState&, const DrawState&) = default;
};

/// A picture laid out as the graphics device keeps it: its levels of detail, the full size first. A device
/// that can take pictures in on other threads may already have done so.
struct DevicePicture {
    std::vector<Image> levels;
    TextureId texture = TextureId::none;
};

/// Draws triangles. Textures hold premultiplied colours.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Readies a picture for `upload`, with smaller levels of detail for drawing it at under half its size
    /// if `shrinks`. Unlike everything else here, it may be called on any thread.
    virtual DevicePicture prepare(Image image, bool shrinks) const = 0;
    /// Takes the pixels, to spare a copy of what may be a large picture.
    virtual TextureId upload(DevicePicture picture) = 0;
    /// For a prepared picture that will never be uploaded. It may be called on any thread.
    virtual void discard(DevicePicture picture) const = 0;
    TextureId createTexture(Image image) { return upload(prepare(std::move(image), false)); }
    /// A texture that can be drawn into.
    virtual TextureId createSurface(PixelSize size) = 0;
    virtual void destroyTexture(TextureId texture) = 0;

    /// Chooses what the calls below act on: a surface, or the screen for `TextureId::none`.
    virtual void setTarget(TextureId surface) = 0;
    /// Within the box of the target, if one is given; on the screen, the bars are cleared only without one.
    virtual void clear(Colour colour, const std::optional<PixelBox>& within) = 0;
    virtual void drawTriangles(const DrawState& state, std::span<const Vertex> vertices) = 0;
    virtual Image readPixels() = 0;
};

}  // namespace tiffin
