/*
 * Attaches particle effects to a node and, for celebrations, adds a chime and perhaps praise.
 */
#include "game/frame/Bursts.h"

#include "engine/Engine.h"
#include "engine/input/Layer.h"
#include "game/frame/Globals.h"
#include "game/frame/Sounds.h"

namespace tiffin {

ParticleSystem& addBurst(Node& parent, std::string_view plist, Vec2 point, int z) {
    auto& burst = parent.add<ParticleSystem>(z, plist, point);
    if (dynamic_cast<Layer*>(&parent)) burst.setScale(minscale);
    return burst;
}

// Everything but sparkle takes the else branch, so a new Burst value would show the stars unless
// given its own case.
void DelayParticle(Burst kind, Node& parent, Vec2 point) {
    audio().play("particle.mp3");
    if (kind == Burst::sparkle) {
        addBurst(parent, "successSparkle_small.plist", point);
    } else {
        addBurst(parent, "daquan.plist", point).setGlobalZ(1);
    }
    if (kind == Burst::withPraise) Apprication();
}

}  // namespace tiffin
