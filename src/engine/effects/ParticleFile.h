#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/graphics/Texture.h"

namespace tiffin {

/// Each particle draws its own value from between the two ends.
struct Spread {
    float low = 0;
    float high = 0;
};

/// Values spaced evenly over a particle's life.
struct Curve {
    std::vector<float> values{1};

    float at(float fraction) const;
};

/// One kind of particle in an effect. "docs/formats.md" explains each field.
struct Emitter {
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    TexturePtr texture;
    bool keepsPicture = false;
    std::vector<Colour> colours{Colour{}};

    float delay = 0;
    float burst = 0;
    float rate = 0;
    float duration = kNever;
    Spread life{1, 1};

    Spread x, y, radius;
    Spread direction, speed;
    float drag = 0;
    float gravity = 0;
    bool leftBehind = false;
    Spread floor{kNever, kNever};
    float rest = 0;

    Spread size;
    Spread turn, spin;
    float streak = 0;
    Curve growth, opacity;
};

/// The emitters of a ".plist" file, back to front. A file that cannot be used is reported, and has none.
std::vector<Emitter> readParticleFile(std::string_view name);

}  // namespace tiffin
