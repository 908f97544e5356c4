#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Sprite.h"

// Each of these plays a whole pour: the container goes to the pan and tips, the ingredient appears with
// a burst and a praise line, and the container hops home and slides away. They return the seconds after
// which the next step may start; the container may still be leaving then.

namespace tiffin {

/// Things that wait on the table stand on this point of their picture; in the hand they hang by the middle.
inline constexpr Vec2 kStandingAnchor{0.2f, 0};
inline constexpr Vec2 kHeldAnchor{0.5f, 0.5f};

/// Tags a container that stands to the left of the pan: it tips the other way and leaves to the left.
inline constexpr int kPoursFromLeftTag = 999;

struct Pour {
    Sprite& container;
    /// Where the container pours and where it came from, on the screen.
    Vec2 point;
    Vec2 home;
    /// The ingredient in the pan, waiting at scale 0 if it is to grow or at opacity 0 if it is to fade in.
    Sprite& target;
    /// The ingredient simmers afterwards.
    bool wobble;
};

/// Two shakes; the target fades in.
float BottleUsed(const Pour& pour, ParticleSystem& grains);
/// From the jug; the target grows.
float WaterUsed(const Pour& pour, ParticleSystem& water);
/// From the jug, always from the right; the target fades in.
float WaterUsed1(const Pour& pour, ParticleSystem& water);
/// From a packet that is lifted as it empties; the target grows.
float FlourUsed(const Pour& pour, ParticleSystem& dust);
/// From a bottle with a stream picture; the target grows. Cream and milk always pour from the right.
float OilUsed(const Pour& pour, Sprite& stream);
float CreamUsed(const Pour& pour, Sprite& stream);
float MilkUsed(const Pour& pour, Sprite& stream);
/// The contents slide out of a bowl; the target pops up.
float EffectUsedMove(const Pour& pour, Sprite& contents);

}  // namespace tiffin
