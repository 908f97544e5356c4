#pragma once

#include "engine/scene/Node.h"

namespace tiffin {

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
