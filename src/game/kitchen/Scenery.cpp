#include "game/kitchen/Scenery.h"

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "game/frame/Layout.h"

namespace tiffin {

Backgrounds addBackgrounds(Node& screen, Backdrop backdrop) {
    TextureCache& textures = engine().textures();
    if (backdrop == Backdrop::worktop) {
        return {&addStretched(screen, "scene_bg3.png"),
                &addStretched(screen, "scene_bg4.png", {512, 401}),
                {textures.get("scene_bg1.png"), textures.get("scene_bg2.png")}};
    }
    return {&addStretched(screen, "scene_bg1.png"),
            &addStretched(screen, "scene_bg2.png", {512, 234}),
            {textures.get("scene_bg3.png"), textures.get("scene_bg4.png")}};
}

Sprite& addTapHand(Node& parent, Vec2 position, int z, float scale) {
    Sprite& hand = parent.add<Sprite>(z, "Indication_Hand_Anim_1.png", position);
    hand.setScale(scale);
    hand.hide();
    hand.run(forever(frames({"Indication_Hand_Anim_2.png", "Indication_Hand_Anim_1.png"}, 0.2f)));
    return hand;
}

}  // namespace tiffin
