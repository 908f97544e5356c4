#pragma once

#include <optional>

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace tiffin {

using Layers = std::vector<Sprite*>;

/// A pan or a bowl. Each ingredient in it is a picture, a layer, laid over those added before it.
struct Vessel {
    Sprite* sprite;
    /// Where the food lies, in the picture's own space.
    Vec2 middle = sprite->centre();
    int layerZ = 3;

    /// A layer that is there from the start.
    Sprite* layer(std::string_view picture, std::optional<Vec2> at = {}) const;
    /// A layer that waits at scale 0 for a pour to grow it.
    Sprite* growingLayer(std::string_view picture, std::optional<Vec2> at = {}) const;
    /// A layer that waits at opacity 0 to be faded in.
    Sprite* fadingLayer(std::string_view picture, std::optional<Vec2> at = {}) const;

    /// The same vessel, for layers that lie under the usual ones however late they are added.
    Vessel beneath() const { return {sprite, middle, layerZ - 1}; }
};

/// The cooked look of a piece of food: lies on it, transparent until it is faded in.
Sprite* addCookedLook(Sprite& food, std::string_view picture);

/// Bubbles in a layer of oil, not yet started.
ParticleSystem* addOilBubbles(Sprite& oil, float scale = 0.7f);

/// A lump of butter shrinks away while its pool spreads.
void melt(Sprite& lump, Sprite& pool, float seconds);

}  // namespace tiffin
