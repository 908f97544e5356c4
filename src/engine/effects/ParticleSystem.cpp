/*
 * Gives birth to the particles of an effect, ages them and paints them. update first ages and
 * removes, then lets each stream emit what has come due since the last call. A particle keeps the
 * values drawn at its birth and its age, and draw works its position out afresh from these, so
 * frame length does not bend its path. The origin of the last emitting update is kept to spread
 * births along the way the system has moved.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/graphics/Painter.h"

namespace tiffin {
namespace {

constexpr std::size_t kMostParticles = 1000;  // of one emitter

float pick(Spread spread) {
    return engine().randomForLooks().between(spread.low, spread.high);
}

/// Goes round the spread in strides that never repeat, which leaves no clumps or gaps as chance would.
float pickEvenly(Spread spread, float& place, float stride) {
    // Only the fraction of the stride counts: from 0, the square root of 2 leads to about 0.414,
    // 0.828 and 0.243. The caller keeps the place between calls.
    place = std::fmod(place + stride, 1.f);
    return mix(spread.low, spread.high, place);
}

/// Degrees clockwise from straight up.
Vec2 heading(float degrees) {
    return {std::sin(radians(degrees)), std::cos(radians(degrees))};
}

/// A point of a ring, every part of its area being equally likely.
Vec2 pickInRing(Spread radius) {
    // Area grows with the square of the radius, so the square is what is drawn evenly. For radii 0
    // to 10 a draw of 25 gives 5, and a quarter of the particles fall within half the radius.
    const float distance = std::sqrt(pick({radius.low * radius.low, radius.high * radius.high}));
    return heading(pick({0, 360})) * distance;
}

/// How far from its start a particle is after `age` seconds, in pixels.
Vec2 flight(const Emitter& emitter, const Transform& place, Vec2 velocity, float age) {
    // Drag wears away the speed that it was thrown with; the fall goes on regardless.
    const float coasted = emitter.drag > 0 ? -std::expm1(-emitter.drag * age) / emitter.drag : age;
    // Taking the origin away leaves an offset that is turned and scaled but not moved. With drag
    // 2, a speed of 100 carries a particle no further than 50 before scaling.
    const Vec2 thrown = place.apply(velocity * coasted) - place.origin;
    // The fall is straight down the screen however the system is turned; only its scale matters.
    return thrown - Vec2{0, emitter.gravity * place.yAxis.length() * age * age / 2};
}

/// When a particle thrown upwards at `rise` comes down through a level `depth` below its start.
float timeToFall(float depth, float rise, float gravity) {
    // The later of the two crossings, the one on the way down. From rest, 50 down at gravity 100
    // takes 1 second. For a level above the peak the root is held at 0, which gives the time of
    // the peak. Gravity must be positive.
    return (rise + std::sqrt(std::max(0.f, rise * rise + 2 * gravity * depth))) / gravity;
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view plist, Vec2 position) : name_(plist) {
    setPosition(position);
    for (Emitter& emitter : readParticleFile(plist)) {
        // Random starting places keep two systems of the same file from looking alike. A file that
        // gave no emitters leaves no streams, and nothing is drawn.
        streams_.push_back(
            {.emitter = std::move(emitter), .lastX = pick({0, 1}), .lastDirection = pick({0, 1})});
    }
}

void ParticleSystem::restart() {
    started_ = true;
    elapsed_ = 0;
    // Only the count of births goes back, so bursts come again; particles still alive live on.
    for (Stream& stream : streams_) stream.born = 0;
}

bool ParticleSystem::isEmitting() const {
    return started_ && std::ranges::any_of(streams_, [this](const Stream& stream) {
               const Emitter& emitter = stream.emitter;
               // Without a rate there is only the burst, which is over once the delay has passed.
               // Equality counts as emitting, so that a burst with no delay gets its first update.
               return elapsed_ <= emitter.delay + (emitter.rate > 0 ? emitter.duration : 0);
           });
}

std::size_t ParticleSystem::particleCount() const {
    std::size_t count = 0;
    for (const Stream& stream : streams_) count += stream.particles.size();
    return count;
}

void ParticleSystem::setTexture(TexturePtr texture) {
    for (Stream& stream : streams_) {
        // A null texture changes nothing, and emitters that keep their picture are passed over.
        if (texture && !stream.emitter.keepsPicture) stream.emitter.texture = texture;
    }
}

void ParticleSystem::update(float seconds) {
    for (Stream& stream : streams_) {
        // Ageing comes before emitting, because new particles get their age within this frame from
        // emit and would otherwise be aged twice.
        for (Particle& particle : stream.particles) particle.age += seconds;
        std::erase_if(stream.particles,
                      [](const Particle& particle) { return particle.age >= particle.life; });
    }
    // Asked before the time moves on, so the update that crosses an emitter's end still emits what
    // was due up to it.
    started_ = isEmitting();
    if (!started_ || seconds <= 0) return;

    const Transform place = toScreen();
    // At the first update there is no earlier place, so births are not spread from a stale one.
    // firstOrigin_ stays put afterwards as the level that floors are measured from.
    if (elapsed_ == 0) firstOrigin_ = lastOrigin_ = place.origin;
    elapsed_ += seconds;
    for (Stream& stream : streams_) emit(stream, seconds, place);
    lastOrigin_ = place.origin;
}

void ParticleSystem::emit(Stream& stream, float seconds, const Transform& place) {
    const Emitter& emitter = stream.emitter;
    const float running = elapsed_ - emitter.delay;
    if (running <= 0) return;

    // The total due since the start, not for this frame: burst 5 and rate 10 after 0.32 seconds
    // make 8.
    const auto due = static_cast<int>(emitter.burst + emitter.rate * std::min(running, emitter.duration));
    for (; stream.born < due && stream.particles.size() < kMostParticles; ++stream.born) {
        // Each is born at its own moment and place within the frame, so that a stream has no lumps.
        const float afterBurst = static_cast<float>(stream.born + 1) - emitter.burst;
        // In that example the eighth is the third after the burst, due at 0.3, and so is 0.02
        // seconds old. Burst particles date from the start. Without a rate, due stays within the
        // burst and the division is not reached.
        const float age =
            std::clamp(running - (afterBurst > 0 ? afterBurst / emitter.rate : 0), 0.f, seconds);
        Transform birthplace = place;
        // Age 0 gives the present origin, and an age of the whole frame gives the last one.
        birthplace.origin = mix(place.origin, lastOrigin_, age / seconds);
        Particle particle = newParticle(stream, birthplace);
        particle.age = age;
        if (age < particle.life) stream.particles.push_back(particle);
    }
    // Particles held back by the limit are given up; otherwise they would pour out as soon as
    // there was room.
    stream.born = due;
}

ParticleSystem::Particle ParticleSystem::newParticle(Stream& stream, const Transform& place) const {
    const Emitter& emitter = stream.emitter;
    Particle particle{.birthplace = place};
    particle.start = pickInRing(emitter.radius);
    particle.start.x += pickEvenly(emitter.x, stream.lastX, std::numbers::sqrt2_v<float>);
    particle.start.y += pick(emitter.y);
    // Uses another stride than x does, so that direction and place do not move in step.
    const float direction = pickEvenly(emitter.direction, stream.lastDirection, std::numbers::phi_v<float>);
    particle.velocity = heading(direction) * pick(emitter.speed);
    particle.life = pick(emitter.life);
    particle.size = pick(emitter.size);
    particle.turn = pick(emitter.turn);
    particle.spin = pick(emitter.spin);
    particle.colour = emitter.colours[engine().randomForLooks().next() % emitter.colours.size()];

    const float scale = place.yAxis.length();
    if (emitter.floor.low != Emitter::kNever && emitter.gravity * scale > 0) {
        // How far the start lies above the floor, which is set below the system's first origin and
        // does not follow it as it moves.
        const float depth = place.apply(particle.start).y - firstOrigin_.y + pick(emitter.floor) * scale;
        const float rise = (place.apply(particle.velocity) - place.origin).y;
        particle.landing = timeToFall(depth, rise, emitter.gravity * scale);
        // A particle lies on the floor for `rest` seconds at most, and less if its life ends
        // sooner.
        particle.life = std::min(particle.life, particle.landing + emitter.rest);
    }
    return particle;
}

void ParticleSystem::draw(Painter& painter, const Transform& transform) {
    const float scale = transform.yAxis.length();
    for (const Stream& stream : streams_) {
        const Emitter& emitter = stream.emitter;
        const Size picture = emitter.texture->size();
        const float longerSide = std::max(picture.width, picture.height);
        // The zoom below divides by this side.
        if (longerSide == 0) continue;

        for (const Particle& particle : stream.particles) {
            // Particles left behind keep the map of their birth; the others follow the system as
            // it moves and turns.
            const Transform& place = emitter.leftBehind ? particle.birthplace : transform;
            const auto flown = [&](float age) {
                // Holding the age at the landing stops the flight there, while the particle's life
                // runs on.
                return flight(emitter, place, particle.velocity, std::min(age, particle.landing));
            };
            const float lived = particle.age / particle.life;
            // The size is that of the longer side: size 20 for a picture of 40 by 80 gives 0.25,
            // so it is drawn 10 by 20 at scale and growth 1.
            const float zoom = scale * particle.size * emitter.growth.at(lived) / longerSide;

            const Vec2 head = flown(particle.age);
            Transform quad = Transform::of(
                place.apply(particle.start) + head,
                particle.turn + particle.spin * std::min(particle.age, particle.landing), {zoom, zoom});
            if (emitter.streak > 0) {
                // The tail is where the particle was `streak` seconds ago, or its start if it is
                // younger.
                const Vec2 tail = flown(std::max(0.f, particle.age - emitter.streak)) - head;
                const float degrees = std::atan2(tail.x, tail.y) / radians(1);
                // The picture is centred between head and tail, turned along them and stretched in
                // height. With zoom 0.25, a longer side of 80 and a tail of 40, the height's zoom
                // becomes 0.75.
                quad = Transform::of(quad.origin + tail * 0.5f, degrees,
                                     {zoom, zoom + tail.length() / longerSide});
            }
            // Up to here the origin marks the picture's centre; this moves it to the lower-left
            // corner, from which the picture is drawn.
            quad.origin = quad.apply(picture.centre() * -1);

            Colour tint = particle.colour;
            // The curve is held within 0 to 1 before it scales the node's own opacity, since a
            // file's values may lie outside. Half of 255 becomes 127.
            tint.a = static_cast<std::uint8_t>(std::clamp(emitter.opacity.at(lived), 0.f, 1.f) * opacity());
            painter.picture(*emitter.texture, quad, picture, {.tint = tint});
        }
    }
}

}  // namespace tiffin
