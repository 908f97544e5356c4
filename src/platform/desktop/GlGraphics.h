#pragma once

#include <map>

#include "engine/services/Graphics.h"

namespace tiffin {

class Window;

/// Draws with OpenGL ES 2 in a window's context. What it has not freed goes with that context.
class GlGraphics final : public Graphics {
public:
    explicit GlGraphics(const Window& window);

    DevicePicture prepare(Image image, bool shrinks) const override;
    TextureId upload(DevicePicture picture) override;
    TextureId createSurface(PixelSize size) override;
    void destroyTexture(TextureId texture) override;

    void setTarget(TextureId surface) override;
    void clear(Colour colour) override;
    void drawTriangles(const DrawState& state, std::span<const Vertex> vertices) override;
    Image readPixels() override;

private:
    struct Surface {
        unsigned framebuffer;
        PixelSize size;
    };

    const Window& window_;
    int pixelToClipUniform_;
    /// Sets aside room for every level of a texture at once, if the driver can.
    void (*allocateLevels_)(unsigned target, int levels, unsigned format, int width, int height);
    bool canMipmap_;
    TextureId white_;
    std::map<TextureId, Surface> surfaces_;
    TextureId target_ = TextureId::none;
    Rect viewport_;
};

}  // namespace tiffin
