/*
 * Turns sound ids into files, volumes and loop counts from the catalogue and hands them to
 * PlaySound. A play request passes through findOrLog, so an entry that is unknown or out of its
 * period is logged and nothing starts. Music changes go through the scheduler and reach changeBgm,
 * which compares them with playingBgmSoundId_; effects start at once and leave their play id in
 * the entry for stopEffect.
 */
#include "UtilClasses/ProductionManager/SoundManager.h"

#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/ProductionManager/Catalogue.h"
#include "UtilClasses/ProductionManager/PlaySound.h"
#include "engine/actions/Scheduler.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"

namespace {

PlaySound* player() {
    return PlaySound::getInstance();
}

void checkType(const SoundModel& entry, SoundModel::SoundType expected) {
    // A mismatch is only logged; the sound is played all the same.
    if (entry.getSoundType() != expected) LOG_ERROR("サウンドのタイプが正しくありません : %d", entry.getSoundId());
}

}  // namespace

SoundManager* SoundManager::getInstance() {
    static auto* instance = new SoundManager();
    return instance;
}

SoundManager::SoundManager() {
    loadMaster();
}

void SoundManager::loadMaster() {
    loadCatalogue(catalogue_, "sound/json/sound.json", &SoundModel::getSoundId);
}

void SoundManager::reloadMaster() {
    engine::Director::getInstance()->getScheduler()->post([this] {
        // The download may have replaced the files as well, and the play ids go with the old entries.
        engine::AudioEngine::getInstance()->unloadEffects();
        // The catalogue lets go of its entries here, so a SoundModel pointer kept from before
        // needs a RefPtr of its own to stay valid. playingBgmSoundId_ is untouched, so a request
        // for the current music is still ignored after a reload.
        catalogue_.clear();
        loadMaster();
    });
}

SoundModel* SoundManager::getSoundBySoundId(int soundId) {
    // A catalogue that came out empty is tried again at the next lookup.
    if (catalogue_.empty()) loadMaster();
    const auto found = catalogue_.find(soundId);
    if (found == catalogue_.end()) return nullptr;
    SoundModel* entry = found->second;
    const int now = serverTime_ ? serverTime_() : 0;
    return CommonUtility::isAvailable(now, entry->getStart(), entry->getEnd()) ? entry : nullptr;
}

void SoundManager::playBgm(int soundId, float delay) {
    scheduleBgmChange(soundId, delay, false);
}

void SoundManager::fadeInBgm(int soundId, float delay) {
    scheduleBgmChange(soundId, delay, true);
}

void SoundManager::fadeOutBgm() {
    // Cleared so that the same music can be asked for again; changeBgm would otherwise take it for
    // already playing.
    playingBgmSoundId_ = sound::kNone;
    player()->fadeOutBgm();
}

void SoundManager::stopBgm() {
    playingBgmSoundId_ = sound::kNone;
    player()->stopBgm();
}

void SoundManager::pauseBgm() {
    player()->pauseBgm();
}

void SoundManager::resumeBgm() {
    player()->resumeBgm();
}

bool SoundManager::isBgmPaused() const {
    return engine::AudioEngine::getInstance()->isMusicPaused();
}

void SoundManager::playEffect(int soundId, int loop) {
    SoundModel* entry = findOrLog(soundId);
    if (!entry) return;
    checkType(*entry, SoundModel::SoundType::Effect);
    // Only -2 takes the catalogue's count; -1 or another value is passed on as given.
    if (loop == sound::kLoopAsCatalogued) loop = entry->getLoopCount();
    const std::string path = "sound/se/" + entry->getFileName();
    LOG("SE:%sを再生中", path.c_str());
    entry->setPlaySoundId(player()->playEffect(path, entry->getVolume(), loop));
}

void SoundManager::stopEffect(int soundId) {
    const SoundModel* entry = findOrLog(soundId);
    if (!entry) return;
    if (entry->getPlaySoundId() == SoundModel::kNeverPlayed) {
        LOG("サウンドが再生されていません / ID: %d", soundId);
        return;
    }
    player()->stopEffect(entry->getPlaySoundId());
}

void SoundManager::stopAllEffects() {
    player()->stopAllEffects();
}

void SoundManager::pauseAllEffects() {
    player()->pauseAllEffects();
}

void SoundManager::resumeAllEffects() {
    player()->resumeAllEffects();
}

void SoundManager::setMasterBgmVolume(float volume) {
    player()->setBgmVolume(volume);
}

void SoundManager::setMasterEffectVolume(float volume) {
    player()->setEffectsVolume(volume);
}

SoundModel* SoundManager::findOrLog(int soundId) {
    SoundModel* entry = getSoundBySoundId(soundId);
    if (!entry) LOG("サウンドが存在しません / ID: %d", soundId);
    return entry;
}

// Even a delay of 0 goes through the scheduler, so getPlayingBgmSoundId may still give the old id
// right after playBgm.
void SoundManager::scheduleBgmChange(int soundId, float delay, bool fadeIn) {
    // Each change has a timer of its own, so that none cancels another.
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        this, std::to_string(++bgmChangeCount_), delay, [this, soundId, fadeIn](float) { changeBgm(soundId, fadeIn); });
}

void SoundManager::changeBgm(int soundId, bool fadeIn) {
    // Compared when the timer fires and not when the change was asked for, so two requests in a
    // row for the same music start it once.
    if (soundId == playingBgmSoundId_) return;
    const SoundModel* entry = findOrLog(soundId);
    if (!entry) return;
    checkType(*entry, SoundModel::SoundType::Bgm);
    // Set only after the entry is found: a failed change leaves the old music and its id in place.
    playingBgmSoundId_ = soundId;
    const std::string path = "sound/bgm/" + entry->getFileName();
    LOG("BGM:%sを再生中", path.c_str());
    if (fadeIn) {
        player()->changeToFadeInBgm(path, entry->getVolume(), entry->getLoopCount());
    } else {
        player()->changeToBgm(path, entry->getVolume(), entry->getLoopCount());
    }
}
