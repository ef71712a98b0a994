/*
 * Looks up a particle type's file name in the catalogue, which is read once when the single
 * instance is made, and builds a new system from it.
 */
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"

ParticleEffectManager* ParticleEffectManager::getInstance() {
    static ParticleEffectManager instance;
    return &instance;
}

engine::ParticleSystem* ParticleEffectManager::getEffect(EffectType type) const {
    const ParticleEffectInfo* info = findEffectInfo(effectInfos_, static_cast<int>(type));
    if (!info) return engine::make<engine::ParticleSystem>();
    const char* name = info->getFileName().c_str();
    // Folder and file share the name: "glow" leads to "particle_effect/effect/glow/glow.plist".
    return engine::ParticleSystem::create(engine::format("particle_effect/effect/%s/%s.plist", name, name));
}

void ParticleEffectManager::loadMaster() {
    loadCatalogue(effectInfos_, "particle_effect/json/particle_effect.json", &ParticleEffectInfo::getEffectId);
}
