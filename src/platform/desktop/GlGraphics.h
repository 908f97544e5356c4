#pragma once

#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/services/Graphics.h"

namespace tiffin {

class Window;

/// Draws with OpenGL ES 2, or 3 where the driver has it, in a window's context. What it has not freed goes
/// with that context. Pictures are taken in on the threads that prepare them, through the shared context.
class GlGraphics final : public Graphics {
public:
    explicit GlGraphics(const Window& window);

    DevicePicture prepare(Image image, bool shrinks) const override;
    TextureId upload(DevicePicture picture) override;
    void discard(DevicePicture picture) const override;
    TextureId createSurface(PixelSize size) override;
    void destroyTexture(TextureId texture) override;

    void setTarget(TextureId surface) override;
    void clear(Colour colour, const std::optional<PixelBox>& within) override;
    void drawTriangles(const DrawState& state, std::span<const Vertex> vertices) override;
    Image readPixels() override;

private:
    unsigned putOnDevice(const DevicePicture& picture) const;
    void deleteUnwanted();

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

    const Window& window_;
    Program pictures_;
    Program colours_;
    Program* current_ = nullptr;
    /// Sets aside room for every level of a texture at once, if the driver can.
    void (*allocateLevels_)(unsigned target, int levels, unsigned format, int width, int height);
    bool canMipmap_;
    /// The one whose context is the window's own.
    std::thread::id mainThread_ = std::this_thread::get_id();
    /// Other threads take turns at the window's shared context.
    mutable std::mutex sharedContextMutex_;
    /// Textures that other threads made and nobody took, to be deleted on the main one.
    mutable std::mutex unwantedMutex_;
    mutable std::vector<unsigned> unwanted_;
    std::map<TextureId, Surface> surfaces_;
    /// Surfaces given back, kept for the next that are asked for: a transition needs two of the screen's size
    /// each time, and a software driver would otherwise free their memory and fault it in again.
    std::vector<TextureId> spareSurfaces_;
    TextureId target_ = TextureId::none;
    PixelSize targetSize_;
    Rect viewport_;
};

}  // namespace tiffin
