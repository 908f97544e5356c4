/*
 * Adds picture sprites to a node and gives each the scale its use calls for: the smaller screen
 * factor, both factors, or none beyond its parent's.
 */
#include "game/frame/Layout.h"

#include "engine/Engine.h"

namespace tiffin {

Sprite& addPicture(Node& parent, std::string_view picture, Vec2 position, int z) {
    Sprite& sprite = parent.add<Sprite>(z, picture, position);
    sprite.setScale(minscale);
    return sprite;
}

Sprite& addStretched(Node& parent, std::string_view picture, Vec2 designPoint, int z) {
    Sprite& sprite = parent.add<Sprite>(z, picture, scaled(designPoint));
    sprite.setScale({scaleX, scaleY});
    return sprite;
}

Sprite& addCentred(Node& parent, std::string_view picture, int z) {
    return parent.add<Sprite>(z, picture, parent.centre());
}

Sprite& CreatSprite(Node& parent, std::string_view picture, Vec2 position, int z) {
    // Only a direct child of the running scene counts. The position is then a design point, so
    // with scaleX at 2 an x of 100 lands at 200; otherwise it is used as given.
    const bool onRunningScreen = parent.parent() && parent.parent() == engine().stage().runningScene();
    return onRunningScreen ? addStretched(parent, picture, position, z)
                           : parent.add<Sprite>(z, picture, position);
}

}  // namespace tiffin
