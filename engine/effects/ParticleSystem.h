#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/effects/ParticleDefinition.h"
#include "engine/scene/Node.h"

namespace engine {

/// An emitter of small pictures, which runs while it is in a scene and never removes itself.
class ParticleSystem final : public Node {
public:
    /// Never null: a file that cannot be loaded gives a system that shows nothing.
    static ParticleSystem* create(const std::string& path);
    explicit ParticleSystem(ParticleDefinition definition = {});

    /// Stops emitting; the particles that are there live out their lives.
    void stopSystem() { isActive_ = false; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    Texture* getTexture() const { return definition_.texture.get(); }

    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Particle {
        /// Where the system stood in its parent at the birth.
        Vec2 origin;
        Vec2 start;
        Vec2 velocity;
        float size, rotation, spin, life;
        float age = 0;
    };

    /// Slow particles are drawn at the pace of slow motions.
    void noteChange() const;
    void emit();
    float pick(ParticleDefinition::Spread spread);
    Color4B colorAt(float share, Color4B tint) const;

    ParticleDefinition definition_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    bool isSlow_;
    bool isActive_ = true;
    float elapsed_ = 0;
    /// Particles due and not yet emitted. The first is due at once.
    float owed_ = 1;
};

}  // namespace engine
