/*
 * Looks pictures up by name in the engine's textures and draws the current one at the node's size,
 * faded by the node's opacity.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/graphics/Painter.h"

namespace tiffin {

Sprite::Sprite(std::string_view picture, Vec2 position) {
    setPicture(picture);
    setAnchor({0.5f, 0.5f});
    setPosition(position);
}

void Sprite::setPicture(std::string_view picture) {
    setPicture(engine().textures().get(picture));
}

void Sprite::setPicture(TexturePtr texture) {
    // Read first, because the next line moves `texture` away.
    setSize(texture->size());
    setTexture(std::move(texture));
}

void Sprite::askAheadFor(std::string_view picture) {
    const auto named = [&](const TexturePtr& texture) { return texture->name() == picture; };
    // A name asked for twice is held once, and it stays held after it has been shown.
    if (!std::ranges::any_of(toShowLater_, named)) toShowLater_.push_back(engine().textures().get(picture));
}

void Sprite::draw(Painter& painter, const Transform& transform) {
    painter.picture(*texture_, transform, size(),
                    {.tint = {.a = static_cast<std::uint8_t>(opacity())}, .blend = blend_});
}

}  // namespace tiffin
