#pragma once

#include <map>
#include <vector>

#include "engine/services/Graphics.h"

namespace tiffin {

class Window;

/// Draws with OpenGL ES 2, or 3 where the driver has it, in a window's context. What it has not freed goes
/// with that context. Only the thread on which that context is current may call it, but for `prepare`.
class GlGraphics final : public Graphics {
public:
    explicit GlGraphics(const Window& window);

    DevicePicture prepare(Image image, bool shrinks) const override;
    TextureId reserve(const DevicePicture& picture) override;
    void fill(TextureId texture, int level, const Image& image, int firstRow, int rows) override;
    TextureId createSurface(PixelSize size) override;
    void destroyTexture(TextureId texture) override;

    void setTarget(TextureId surface) override;
    void clear(Colour colour, const std::optional<PixelBox>& within) override;
    void clearBars(Colour colour) override;
    void drawTriangles(const DrawState& state, std::span<const Vertex> vertices) override;
    Image readPixels() override;

    /// Only tests turn it off, to see that sampling the nearest texel where it is exact changes no pixel.
    static void sampleNearestWhereExact(bool nearest);
    /// How many draws have sampled the nearest texel.
    int drawsOfNearestTexels() const { return drawsOfNearestTexels_; }
    /// Only tests turn it off, to see that leaving out smaller levels of detail that would not be chosen
    /// changes no pixel.
    static void sampleFullLevelAloneWhereExact(bool alone);
    /// How many draws of a texture with smaller levels have sampled its full level alone.
    int drawsOfFullLevelAlone() const { return drawsOfFullLevelAlone_; }

private:
    struct Program {
        explicit Program(unsigned program);
        unsigned id;
        int pixelToClip;
        /// Whether its scale from pixels is that of the present target.
        bool clipSet = false;
    };
    void switchTo(Program& program);

    struct Surface {
        unsigned framebuffer;
        PixelSize size;
    };

    enum class Filter { nearest, linear, fromLevels };
    /// What choosing a texture's filter needs to know of it, and the filter that it has.
    struct Sampled {
        PixelSize size;
        bool hasSmallerLevels;
        Filter filter;
    };
    void sampleFor(TextureId texture, std::span<const Vertex> vertices);

    const Window& window_;
    Program pictures_;
    Program colours_;
    Program* current_ = nullptr;
    /// Sets aside room for every level of a texture at once, if the driver can.
    void (*allocateLevels_)(unsigned target, int levels, unsigned format, int width, int height);
    bool canMipmap_;
    std::map<TextureId, Surface> surfaces_;
    std::map<TextureId, Sampled> sampled_;
    int drawsOfNearestTexels_ = 0;
    int drawsOfFullLevelAlone_ = 0;
    /// Surfaces given back, kept for the next that are asked for: a transition needs two of the screen's size
    /// each time, and a software driver would otherwise free their memory and fault it in again.
    std::vector<TextureId> spareSurfaces_;
    TextureId target_ = TextureId::none;
    PixelSize targetSize_;
    Rect viewport_;
    /// Where the screen's picture lay in the window when last drawn on.
    Rect screenViewport_;
};

}  // namespace tiffin
