#pragma once

#include <map>

#include "engine/services/Graphics.h"

namespace tiffin {

class Window;

/// Draws with OpenGL ES 2 in a window's context. What it has not freed goes with that context.
class GlGraphics final : public Graphics {
public:
    explicit GlGraphics(const Window& window);

    TextureId createTexture(Image image) override;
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
    bool canMipmap_;
    TextureId white_;
    std::map<TextureId, Surface> surfaces_;
    TextureId target_ = TextureId::none;
    Rect viewport_;
};

}  // namespace tiffin
