#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace tiffin {

/// What became of a picture saved alongside the main thread: known once `Engine::finishWorkAlongside` has
/// returned.
struct SavedPicture {
    bool saved = false;
    /// The picture itself, kept only when it could not be saved.
    Image unsaved;
};

/// A picture the size of the screen, lying exactly over it, that other nodes can be drawn into.
/// It starts opaque black. All drawing is carried out at once. It keeps account of where it has been
/// drawn into and where holes were cut, so that it is laid on unblended wherever it is opaque, and not at
/// all where it is clear.
class RenderTexture : public Node {
public:
    RenderTexture();

    void clear(Colour colour);
    /// Draws the nodes, with their children, where they stand on the screen.
    /// With `ColourMask::alphaOnly` and a sprite that blends by `kBlendErase`, this cuts a hole.
    void capture(std::initializer_list<Node*> nodes, ColourMask mask = ColourMask::all);

    /// Writes the file whole or not at all, by the start of the next frame; a failure is reported.
    std::shared_ptr<const SavedPicture> saveAsJpeg(const std::filesystem::path& file);

protected:
    void draw(Painter& painter, const Transform& transform) override;

private:
    Texture surface_;
};

}  // namespace tiffin
