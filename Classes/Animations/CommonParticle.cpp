/*
 * Adds effects to a parent node at random offsets from a centre, up to 320 points sideways and 480
 * up or down.
 */
#include "Animations/CommonParticle.h"

#include "engine/base/Random.h"
#include "engine/effects/ParticleSystem.h"

namespace {
constexpr int kReachX = 320;
constexpr int kReachY = 480;
}  // namespace

void CommonParticle::shiningParticle(engine::Node* parent, Vec2 center, int count,
                                     ParticleEffectManager::EffectType type) {
    for (int i = 0; i < count; ++i) {
        const Vec2 offset{engine::Random::between(-kReachX, kReachX - 1),
                          engine::Random::between(-kReachY, kReachY - 1)};
        engine::Node* effect = ParticleEffectManager::getInstance()->getEffect(type);
        // Without an effect the loop ends early; those already added stay, and a count of zero
        // adds none.
        if (!effect) return;
        effect->setPosition(center + offset);
        parent->addChild(effect);
    }
}
