#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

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

/// A picture laid out as the graphics device keeps it: its levels of detail, the full size first. Once the
/// drawing thread has handed them to the device, they are given back and only the texture is left.
struct DevicePicture {
    std::vector<Image> levels;
    TextureId texture = TextureId::none;
};

/// Draws triangles. Textures hold premultiplied colours. Only the drawing thread calls it, but for `prepare`.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Readies a picture for the device, with smaller levels of detail for drawing it at under half its size
    /// if `shrinks`. It may be called on any thread, and never speaks to the device.
    virtual DevicePicture prepare(Image image, bool shrinks) const = 0;
    /// An empty texture with room for every level of the picture, to be filled a band of rows at a time.
    virtual TextureId reserve(const DevicePicture& picture) = 0;
    /// Copies `rows` rows of `image`, level `level` of a reserved texture, from row `firstRow` up.
    virtual void fill(TextureId texture, int level, const Image& image, int firstRow, int rows) = 0;
    /// All of a picture at once.
    TextureId upload(const DevicePicture& picture) {
        const TextureId texture = reserve(picture);
        for (std::size_t level = 0; level < picture.levels.size(); ++level) {
            const Image& image = picture.levels[level];
            fill(texture, static_cast<int>(level), image, 0, image.size.height);
        }
        return texture;
    }
    TextureId createTexture(Image image) { return upload(prepare(std::move(image), false)); }
    /// A texture that can be drawn into.
    virtual TextureId createSurface(PixelSize size) = 0;
    virtual void destroyTexture(TextureId texture) = 0;

    /// Chooses what the calls below act on: a surface, or the screen for `TextureId::none`.
    virtual void setTarget(TextureId surface) = 0;
    /// Within the box of the target, if one is given; on the screen, the bars are cleared only without one.
    virtual void clear(Colour colour, const std::optional<PixelBox>& within) = 0;
    /// Clears the bars of the screen alone, round the picture, where a window of another shape has them.
    virtual void clearBars(Colour colour) = 0;
    virtual void drawTriangles(const DrawState& state, std::span<const Vertex> vertices) = 0;
    virtual Image readPixels() = 0;

    // What the screen holds. Frames drawn on it are numbered from 1; a frame that finds one of the last few
    // still there need draw only where it differs from that one.

    /// The frame whose pixels the screen holds, unless something else has been drawn over them, or the
    /// platform has shown them and cannot say what it gave back.
    std::optional<std::uint64_t> screenHolds() const {
        return held_ && !overdrawn_ ? std::optional(held_) : std::nullopt;
    }
    /// A whole frame has just been drawn on the screen; it gives its number.
    std::uint64_t screenFrameDrawn() {
        overdrawn_ = false;
        return held_ = ++screenFrames_;
    }
    /// The screen has been shown, and what is to be drawn on now holds the frame `age` frames back, 1 being
    /// the one just shown; 0 if the platform does not say.
    void screenShown(int age) {
        const bool known = age >= 1 && static_cast<std::uint64_t>(age) <= screenFrames_;
        held_ = known ? screenFrames_ + 1 - age : 0;
        if (held_ < firstKept_ || std::ranges::find(lostFrames_, held_) != lostFrames_.end()) held_ = 0;
        overdrawn_ = false;
    }

protected:
    /// Something has been drawn on the screen, as part of a frame or not.
    void screenTouched() {
        if (held_ && !std::exchange(overdrawn_, true)) {
            std::shift_right(lostFrames_.begin(), lostFrames_.end(), 1);
            lostFrames_.front() = held_;
        }
    }
    /// The screen's pixels have come to stand for other points of the picture, in every frame that it held.
    void screenMoved() {
        held_ = 0;
        firstKept_ = screenFrames_ + 1;
    }

private:
    std::uint64_t screenFrames_ = 0;
    /// The frame that the screen held when it was last shown or drawn on, if known; 0 if not.
    std::uint64_t held_ = 0;
    bool overdrawn_ = false;
    /// The last frames that something was drawn over, so that no platform gives them back.
    std::array<std::uint64_t, 4> lostFrames_{};
    /// None before it may be given back.
    std::uint64_t firstKept_ = 1;
};

}  // namespace tiffin
