/*
 * Pairs an effect with a sound by type and starts both together. initWithType looks the pair up
 * and builds the effect, so it has to run before play or the tap callback's setter uses effect_.
 */
#include "UtilClasses/ProductionManager/SSEffectBgmSe.h"

#include "UtilClasses/ProductionManager/SSEffectManager.h"
#include "UtilClasses/ProductionManager/SoundManager.h"

namespace {

struct Pairing {
    int effectId = 0;
    int soundId = 0;
};

Pairing pairingOf(SSEffectBgmSe::SSEffectBgmSeType type) {
    using enum SSEffectBgmSe::SSEffectBgmSeType;
    switch (type) {
        case EventGacha: return {effect::kEventGacha, sound::kGateFanfare};
        case GateEntry: return {effect::kGateEntry, sound::kGateFanfare};
        case AvatarCheckCleared:
        case ParameterCheckCleared:
        case GateCleared: return {effect::kGateCleared, sound::kGateFanfare};
        case FirstClear: return {effect::kFirstClear, sound::kFirstClear};
    }
    // Reached only by a value outside the enumeration; the pairing then holds 0 for both ids.
    LOG_ERROR("type err!");
    return {};
}

}  // namespace

bool SSEffectBgmSe::initWithType(SSEffectBgmSeType type) {
    const Pairing pairing = pairingOf(type);
    seId_ = pairing.soundId;
    effect_ = SSEffectManager::getInstance()->getEffect(pairing.effectId, true);
    addChild(effect_);
    return true;
}

void SSEffectBgmSe::play(Vec2 position) {
    const bool hasParent = engine::verify(getParent() != nullptr, "parent is null");
    // A parent of 640 by 960 puts the effect at (320, 480). Without a parent, the position is used
    // as given.
    setPosition(hasParent && position == Vec2() ? getParent()->getContentSize().center() : position);
    effect_->play();
    SoundManager::getInstance()->playEffect(seId_);
}
