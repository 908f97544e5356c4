#include "game/frame/Bursts.h"

#include "engine/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "game/frame/Sounds.h"

namespace tiffin {

void DelayParticle(Burst kind, Node& parent, Vec2 point) {
    audio().play("particle.mp3");
    if (kind == Burst::sparkle) {
        parent.add<ParticleSystem>(0, "successSparkle_small.plist", point);
    } else {
        parent.add<ParticleSystem>(0, "daquan.plist", point).setGlobalZ(1);
    }
    if (kind == Burst::withPraise) Apprication();
}

}  // namespace tiffin
