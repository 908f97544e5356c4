#pragma once

#include <string>

#include "engine/effects/ParticleFile.h"
#include "engine/scene/Node.h"

namespace tiffin {

/// An effect from a ".plist" file: a pour, a sizzle, a burst of stars. The node's turn aims it, its scale
/// sizes it and its opacity fades it, but gravity always pulls down the screen.
class ParticleSystem : public Node {
public:
    /// Starts emitting at once.
    explicit ParticleSystem(std::string_view plist, Vec2 position = {});

    /// Emits from the beginning again. Particles in the air fly on.
    void restart();
    /// Emits no more. Particles in the air fly on.
    void stop() { started_ = false; }
    /// False once it is stopped, or its file's time is up.
    bool isEmitting() const;
    std::size_t particleCount() const;

    /// Draws the particles with another picture, at the size that the file gives them.
    void setTexture(TexturePtr texture);
    /// The name of its file.
    const std::string& name() const { return name_; }

protected:
    void update(float seconds) override;
    void draw(Painter& painter, const Transform& transform) override;

private:
    /// Only what it was born with: its flight follows from its age.
    struct Particle {
        Transform birthplace;  // the node's space on the screen at that moment
        Vec2 start;
        Vec2 velocity;
        float age, life;
        float landing = Emitter::kNever;  // the age at which it reaches the floor
        float size, turn, spin;
        Colour colour;
    };

    struct Stream {
        Emitter emitter;
        float lastX, lastDirection;  // as fractions of their spreads
        int born = 0;
        std::vector<Particle> particles;
    };

    void emit(Stream& stream, float seconds, const Transform& place);
    Particle newParticle(Stream& stream, const Transform& place) const;

    std::string name_;
    std::vector<Stream> streams_;
    bool started_ = true;
    float elapsed_ = 0;
    Vec2 firstOrigin_;  // on the screen, since the last restart
    Vec2 lastOrigin_;
};

}  // namespace tiffin
