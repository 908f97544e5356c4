/*
 * Lays ingredient pictures on a pan or bowl as children of its sprite, so they move with it and
 * belong to it; the returned pointers are only borrowed.
 */
#include "game/kitchen/Vessel.h"

#include "engine/actions/Actions.h"

namespace tiffin {

Sprite* Vessel::layer(std::string_view picture, std::optional<Vec2> at) const {
    return &sprite->add<Sprite>(layerZ, picture, at.value_or(middle));
}

Sprite* Vessel::growingLayer(std::string_view picture, std::optional<Vec2> at) const {
    Sprite* added = layer(picture, at);
    added->setScale(0);
    return added;
}

Sprite* Vessel::fadingLayer(std::string_view picture, std::optional<Vec2> at) const {
    Sprite* added = layer(picture, at);
    added->setOpacity(0);
    return added;
}

Sprite* addCookedLook(Sprite& food, std::string_view picture) {
    return Vessel{&food}.fadingLayer(picture);
}

ParticleSystem* addOilBubbles(Sprite& oil, float scale) {
    auto& bubbles = oil.add<ParticleSystem>(0, "fry_oil.plist", oil.centre());
    bubbles.setScale(scale);
    bubbles.stop();
    return &bubbles;
}

// Both actions take the same time. The pool should start at scale 0, as `growingLayer` leaves it,
// or it will not seem to spread.
void melt(Sprite& lump, Sprite& pool, float seconds) {
    lump.run(scaleTo(seconds, 0));
    pool.run(scaleTo(seconds, 1));
}

}  // namespace tiffin
