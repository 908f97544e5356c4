/*
 * Wraps a drawable texture as a node: `capture` paints other nodes into it at their screen places,
 * and `draw` lays the result down like any picture. Saving reads the pixels at once, then encodes
 * and writes them alongside.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/Engine.h"
#include "engine/graphics/Painter.h"
#include "engine/storage/Files.h"

namespace tiffin {

RenderTexture::RenderTexture() : surface_(engine().visiblePixels()) {
    setSize(engine().visibleSize());
    setAnchor({0.5f, 0.5f});
    // Needs the size set above; with the anchor at the middle, the lower left lands on the
    // parent's origin.
    setPosition(centre());
    clear(kBlack);
}

void RenderTexture::clear(Colour colour) {
    Painter(engine().graphics(), surface_).clear(colour);
}

void RenderTexture::capture(std::initializer_list<Node*> nodes, ColourMask mask) {
    Painter painter(engine().graphics(), surface_, mask);
    for (Node* node : nodes) node->paint(painter);
}

// Only reading the pixels back needs this thread.
std::shared_ptr<const SavedPicture> RenderTexture::saveAsJpeg(const std::filesystem::path& file) {
    engine().graphics().setTarget(surface_.id());
    Engine& game = engine();
    auto outcome = std::make_shared<SavedPicture>();
    // Holds its own file name and pixels and no `this`, so the node may go before the work ends.
    game.runAlongside([&game, file, outcome, pixels = game.graphics().readPixels()]() mutable {
        const auto jpeg = game.images().encodeJpeg(pixels);
        outcome->saved = jpeg && writeFileWhole(file, *jpeg);
        if (outcome->saved) return;
        outcome->unsaved = std::move(pixels);
        game.post([&game, file] { game.system().reportProblem("cannot save " + file.string()); });
    });
    return outcome;
}

void RenderTexture::draw(Painter& painter, const Transform& transform) {
    painter.picture(surface_, transform, size(), {.blend = kBlendStraight});
}

}  // namespace tiffin
