#pragma once

#include "UtilClasses/Prelude.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "engine/scene/Node.h"

/// Particle effects that several screens share.
class CommonParticle {
public:
    CommonParticle() = delete;

    /// Scatters `count` copies of an effect over a screen's worth of room around `center`.
    static void shiningParticle(engine::Node* parent, Vec2 center, int count, ParticleEffectManager::EffectType type);
};
