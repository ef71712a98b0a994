/*
 * Looks effects up by id in a catalogue that is read when getInstance first constructs the
 * manager.
 */
#include "UtilClasses/ProductionManager/SSEffectManager.h"

SSEffectManager* SSEffectManager::getInstance() {
    static SSEffectManager instance;
    return &instance;
}

SSEffect* SSEffectManager::getEffect(int effectId, bool skippable) const {
    const SSEffectInfo* info = findEffectInfo(effectInfos_, effectId);
    // The empty name makes the SSEffect load no animation, so callers can use the result without a
    // null check.
    if (!info) return SSEffect::create({}, 1, skippable);
    // A catalogued 2 repeats becomes 3 plays.
    return SSEffect::create(info->getFileName(), convertLoopCount(info->getLoopCount()), skippable);
}

std::vector<std::string> SSEffectManager::getPictures(int effectId) const {
    const SSEffectInfo* info = findEffectInfo(effectInfos_, effectId);
    return info ? SSEffect::picturesOf(info->getFileName()) : std::vector<std::string>{};
}

void SSEffectManager::loadMaster() {
    loadCatalogue(effectInfos_, "spritestudio/json/ss_effect.json", &SSEffectInfo::getEffectId);
}
