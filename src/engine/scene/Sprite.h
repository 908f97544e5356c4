#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace tiffin {

/// A picture, anchored at its centre.
class Sprite : public Node {
public:
    explicit Sprite(std::string_view picture, Vec2 position = {});

    /// Shows another picture and takes that picture's size.
    void setPicture(std::string_view picture);
    void setPicture(TexturePtr texture);
    /// Asks for a picture that it is to show later, which is then decoded by the time it shows: a picture
    /// first asked for by the frame that shows it holds that frame up. It is held while the sprite lasts.
    void askAheadFor(std::string_view picture);
    /// Swaps the texture alone: the new one is stretched over the old size.
    void setTexture(TexturePtr texture) { texture_ = std::move(texture); }
    const TexturePtr& texture() const { return texture_; }
    /// The file name of the picture it shows.
    const std::string& picture() const { return texture_->name(); }

    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Painter& painter, const Transform& transform) override;

private:
    TexturePtr texture_;
    std::vector<TexturePtr> toShowLater_;
    Blend blend_ = kBlendNormal;
};

}  // namespace tiffin
