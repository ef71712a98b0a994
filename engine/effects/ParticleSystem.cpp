/*
 * Simulates and draws the particles of one definition. Each update ages the particles, drops the
 * expired ones and then emits those that are due, up to the definition's maximum. A particle keeps
 * the values picked at its birth, and `draw` computes its place, size and colour from its age
 * rather than step by step. Changes are reported to `Redraw` while the system is visible, at a
 * slower pace if the definition is slow.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <numbers>

#include "engine/base/Random.h"
#include "engine/render/Renderer.h"

namespace engine {

ParticleSystem* ParticleSystem::create(const std::string& path) {
    return make<ParticleSystem>(ParticleDefinition::load(path));
}

// `isSlow_` is computed from the member, since the parameter has been moved from by then; this
// relies on `definition_` being declared before `isSlow_`.
ParticleSystem::ParticleSystem(ParticleDefinition definition)
    : definition_(std::move(definition)), random_(Random::next()), isSlow_(definition_.isSlow()) {
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    // What does not show changes nothing drawn; it is noted as it shows.
    if (!particles_.empty() && isVisibleInTree()) noteChange();
    for (Particle& particle : particles_) particle.age += seconds;
    // Every survivor has an age below its life, so its share in `draw` stays below 1. The negated
    // comparison also drops a particle whose age is not a number. Emission comes later, so a new
    // particle starts at age 0.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.life); });
    if (!isActive_) return;

    // The fraction carries over: with 1 owed, a rate of 25 and a step of 0.1 seconds, 3.5 are due,
    // three are emitted and 0.5 remains.
    owed_ += definition_.emissionRate * seconds;
    for (; owed_ >= 1 && getParticleCount() < definition_.maxParticles; --owed_) emit();
    // While the system is full, the debt would otherwise pile up and come out as a burst once
    // particles die.
    owed_ = std::min(owed_, 1.0f);
    elapsed_ += seconds;
    // Tested after the emission, so even a duration of 0 lets the first update emit. A negative
    // duration sets no end.
    if (definition_.duration >= 0 && elapsed_ >= definition_.duration) stopSystem();
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
    // `origin` is in the parent's space, and the inverse brings it into the node's present space,
    // so particles stay behind when the emitter moves. If the transform is a plain shift by the
    // position, an origin at x 100 maps to -30 once the node is at 130. A transform without an
    // inverse draws nothing.
    const auto fromParent = getNodeToParentTransform().inverse();
    if (particles_.empty() || !fromParent) return;
    const Material material{definition_.texture, definition_.blendMode};
    const Size picture = definition_.texture->getContentSize();
    const Color4B tint = getTint();

    for (const Particle& particle : particles_) {
        const float age = particle.age;
        const float share = age / particle.life;
        const Vec2 position = fromParent->apply(particle.origin) + particle.start + particle.velocity * age +
                              definition_.gravity * (age * age / 2);
        // A size of 32 on a picture 64 wide gives 0.5; halfway through life with an `endScale` of
        // 0, that becomes 0.25.
        const float scale = particle.size / picture.width * std::lerp(1.0f, definition_.endScale, share);
        const auto placement = Transform::placement(position, particle.rotation + particle.spin * age, scale, scale);
        renderer.drawRect(toWorld * placement, material, Rect(-picture.center(), picture), Rect({}, picture),
                          colorAt(share, tint));
    }
}

void ParticleSystem::noteChange() const {
    if (isSlow_) return Redraw::notePaced();
    Redraw::note();
}

void ParticleSystem::emit() {
    // `update` notes a change just for particles that existed before it, so the first one in an
    // empty system has to be noted here.
    if (isVisibleInTree()) noteChange();
    const float radians = pick(definition_.angle) * std::numbers::pi_v<float> / 180;
    // A variance larger than its middle can pick a negative size or life. The size is raised to 0,
    // and the life to the smallest positive normal float, so that `draw` does not divide by zero.
    particles_.push_back({.origin = getPosition(),
                          .start = {pick(definition_.x), pick(definition_.y)},
                          .velocity = Vec2(std::cos(radians), std::sin(radians)) * pick(definition_.speed),
                          .size = std::max(pick(definition_.size), 0.0f),
                          .rotation = pick(definition_.rotation),
                          .spin = pick(definition_.spin),
                          .life = std::max(std::numeric_limits<float>::min(), pick(definition_.life))});
}

float ParticleSystem::pick(ParticleDefinition::Spread spread) {
    return spread.middle + spread.variance * std::uniform_real_distribution<float>(-1, 1)(random_);
}

Color4B ParticleSystem::colorAt(float share, Color4B tint) const {
    const auto channel = [&](std::uint8_t Color4B::*member, float strength = 1) {
        const float value = std::lerp(definition_.startColor.*member, definition_.endColor.*member, share);
        return static_cast<int>(value * strength * (tint.*member) / 255);
    };
    // `fadeIn` is a share of the life, not seconds: at 0.2, a particle at share 0.05 has a quarter
    // of its alpha. With 0 the comparison fails, which avoids the division.
    const float appeared = share < definition_.fadeIn ? share / definition_.fadeIn : 1;
    return {channel(&Color4B::r), channel(&Color4B::g), channel(&Color4B::b), channel(&Color4B::a, appeared)};
}

}  // namespace engine
