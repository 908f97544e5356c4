/*
 * Dresses a kitchen screen with its two background sprites and a tapping hand, and fetches large
 * pictures before they are needed. The textures are handed back to the caller, who keeps them
 * ready by holding on to them.
 */
#include "game/kitchen/Scenery.h"

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "game/frame/Layout.h"
#include "game/kitchen/Serving.h"

namespace tiffin {

Backgrounds addBackgrounds(Node& screen, Backdrop backdrop) {
    const bool worktop = backdrop == Backdrop::worktop;
    Backgrounds backgrounds{&addStretched(screen, worktop ? "scene_bg3.png" : "scene_bg1.png"),
                            worktop ? &addStretched(screen, "scene_bg4.png", {512, 401})
                                    : &addStretched(screen, "scene_bg2.png", {512, 234})};
    // The lookup takes one off the dish number to index its table, so LevelNumber must already
    // name a real dish, from 1 to kDishCount.
    const Serving& serving = servingOf(LevelNumber);
    // This is the pair not on show: a worktop displays scene_bg3 and scene_bg4, so it keeps
    // scene_bg1 and scene_bg2.
    for (const char* picture : {worktop ? "scene_bg1.png" : "scene_bg3.png",
                                worktop ? "scene_bg2.png" : "scene_bg4.png", serving.plate, serving.food})
        backgrounds.keptReady.push_back(engine().textures().get(picture));
    return backgrounds;
}

std::vector<TexturePtr> askAheadForBackgrounds() {
    std::vector<TexturePtr> pictures;
    for (const char* picture : {"scene_bg1.png", "scene_bg2.png", "scene_bg3.png", "scene_bg4.png"})
        pictures.push_back(engine().textures().get(picture));
    return pictures;
}

Sprite& addTapHand(Node& parent, Vec2 position, int z, float scale) {
    Sprite& hand = parent.add<Sprite>(z, "Indication_Hand_Anim_1.png", position);
    hand.setScale(scale);
    hand.hide();
    // The sprite starts on picture 1, so the loop opens with picture 2.
    hand.run(forever(frames({"Indication_Hand_Anim_2.png", "Indication_Hand_Anim_1.png"}, 0.2f)));
    return hand;
}

}  // namespace tiffin
