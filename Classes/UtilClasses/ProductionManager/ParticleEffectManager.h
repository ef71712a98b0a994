#pragma once

#include "UtilClasses/ProductionManager/Catalogue.h"
#include "UtilClasses/ProductionManager/ParticleEffectInfo.h"
#include "engine/effects/ParticleSystem.h"

/// Makes the sparkles and highlights of the particle catalogue.
class ParticleEffectManager {
public:
    enum class EffectType {
        Shining = 1,
        PurchaseDone = 2,
        AvatarChanged = 3,
        RareItem = 4,
        Glitter = 5,
        ParameterCheck = 6,
        PresentBox = 7,
        RouteEnd = 8,
        Newcomer = 9,
        Highlight = 10,
        CharacterUnit = 13,
        GachaUnlock = 14,
    };

    static ParticleEffectManager* getInstance();

    /// A new system, which runs once it is added to a scene. Never null: an unknown type shows nothing.
    engine::ParticleSystem* getEffect(EffectType type) const;
    /// Reads the catalogue. The first `getInstance` does so.
    void loadMaster();

private:
    ParticleEffectManager() { loadMaster(); }

    Catalogue<ParticleEffectInfo> effectInfos_;
};
