#pragma once

#include "engine/effects/ParticleSystem.h"

namespace tiffin {

/// Starts an effect at the size of the pictures round it: in a picture it inherits that size, and directly
/// on a screen it is given it.
ParticleSystem& addBurst(Node& parent, std::string_view plist, Vec2 point, int z = 0);

enum class Burst {
    withPraise,  ///< stars above everything else, a chime and a praise line
    wordless,    ///< the same without the line
    sparkle,     ///< a small twinkle and the chime
};

/// Celebrates at a point in `parent`'s own space.
void DelayParticle(Burst kind, Node& parent, Vec2 point);

/// The usual success burst.
inline void Particle(Node& parent, Vec2 point) {
    DelayParticle(Burst::withPraise, parent, point);
}

}  // namespace tiffin
