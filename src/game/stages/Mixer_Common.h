#pragma once

#include "engine/scene/RenderTexture.h"
#include "game/kitchen/ToolStepScreen.h"
#include "game/stages/GrindingRecipe.h"

namespace tiffin {

/// The grinding screen of four dishes: the jar is filled, the mixer comes together, and the child
/// switches it on and, when the paste is ready, off.
class Mixer_Common final : public ToolStepScreen {
public:
    static ScenePtr createScene() { return sceneOf<Mixer_Common>(); }

    Mixer_Common();

private:
    /// An ingredient that is tipped into the jar by hand rather than by one of the shared pours.
    struct Tipping {
        Item item;
        Vec2 point;
        Sprite* jarLayer;
        float seconds;
        std::function<void()> start;
        /// Fall for as long as it is tipped.
        std::vector<ParticleSystem*> particles = {};
    };

    void addSprites();
    ToolStep fillingStep(const GrindingRecipe::Filling& filling, Sprite* jarLayer);
    Tipping bowlTipping(Sprite* jarLayer);
    Tipping semolinaTipping(Sprite* jarLayer);
    void tip(const Tipping& tipping);

    void assemble();
    void cutJarWindow();
    void offerButton(std::function<void()> onTap);
    void switchOn();
    void switchOff();

    const GrindingRecipe& recipe;
    Sprite* jarWindowMask;
    RenderTexture* jarSurface;
    Sprite* mixerBase;
    Sprite* mixerButton;
    Sprite* jarBack;
    Sprite* jarFront;
    Sprite* jarCap;
    Sprite* pasteLayer;
    Sprite* spinLayer;
    Sprite* buttonHand;
};

}  // namespace tiffin
