/*
 * Keeps the state of music and effects itself and passes each change on to a mixer when there is
 * one, so the same calls work silently without a device. The mixer opens on another thread and
 * arrives through a future; `playMusic`, `playEffect` and `closeDevice` wait for it, while volume
 * and pause changes made meanwhile are stored. An effect is known by its play id, which maps to a
 * mixer channel or to none. An effect holds a channel only while the mixer exists, which is why
 * channels are used without testing the mixer again.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <chrono>

#include "engine/audio/Mixer.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

bool checkDecoded(bool isDecoded, const std::string& path) {
    if (!isDecoded) logError("Cannot play the sound file %s", path.c_str());
    return isDecoded;
}

/// For running silent, where nothing is read but a missing file is still worth knowing of.
bool checkExists(const std::string& path) {
    const bool exists = FileUtils::isFileExist(path);
    if (!exists) FileUtils::noteMissingFile(path);
    return exists;
}

}  // namespace

// Defined here, where `Mixer` is a complete type, as the `unique_ptr` to it needs for deletion.
AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

bool AudioEngine::openDevice() {
    startOpeningDevice();
    finishOpening();
    return mixer_ != nullptr;
}

void AudioEngine::startOpeningDevice() {
    // After a failed opening neither holds, so a later call tries again.
    if (!mixer_ && !opening_.valid()) opening_ = std::async(std::launch::async, Mixer::open);
}

void AudioEngine::finishOpening() {
    if (!opening_.valid()) return;
    // `get` waits for the thread and leaves the future invalid, so each opening is taken once.
    mixer_ = opening_.get();
    setMusicVolume(musicVolume_);
    // Music asked for while the device was opening starts from its beginning.
    if (!mixer_ || musicPath_.empty()) return;
    // A failure clears the path, so that `getMusicPath` does not name music that never started.
    if (!mixer_->playMusic(FileUtils::getStringFromFile(musicPath_), musicLoops_)) return stopMusic();
    if (isMusicPaused_) mixer_->setMusicPaused(true);
}

void AudioEngine::finishOpeningIfDone() {
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) finishOpening();
}

void AudioEngine::closeDevice() {
    finishOpening();
    stopMusic();
    // Must come before the reset: stopping an effect that has a channel calls the mixer.
    stopAllEffects();
    mixer_.reset();
}

void AudioEngine::playMusic(const std::string& path, bool loop) {
    finishOpening();
    stopMusic();
    if (!checkExists(path)) return;
    // Without a device the music counts as started, its file unread.
    if (!mixer_ || checkDecoded(mixer_->playMusic(FileUtils::getStringFromFile(path), loop), path)) {
        musicPath_ = path;
        musicLoops_ = loop;
    }
}

void AudioEngine::stopMusic() {
    musicPath_.clear();
    isMusicPaused_ = false;
    if (mixer_) mixer_->stopMusic();
}

void AudioEngine::pauseMusic() {
    isMusicPaused_ = true;
    if (mixer_) mixer_->setMusicPaused(true);
}

void AudioEngine::resumeMusic() {
    isMusicPaused_ = false;
    if (mixer_) mixer_->setMusicPaused(false);
}

bool AudioEngine::isMusicPlaying() const {
    return mixer_ && mixer_->isMusicPlaying();
}

void AudioEngine::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (mixer_) mixer_->setMusicVolume(musicVolume_);
}

int AudioEngine::playEffect(const std::string& path, bool loop, float gain) {
    finishOpening();
    // Taken before anything can fail; an id that gets no entry is simply ignored by the other
    // calls.
    const int playId = ++lastPlayId_;
    if (!checkExists(path)) return playId;

    Effect effect{Mixer::kNoChannel, std::clamp(gain, 0.0f, 1.0f), loop};
    if (mixer_ &&
        (mixer_->isLoaded(path) || checkDecoded(mixer_->load(path, FileUtils::getStringFromFile(path)), path))) {
        effect.channel = mixer_->play(path, loop, effectsVolume_ * effect.gain);
    }
    // An older id must not reach the channel now that another sound has it.
    std::erase_if(effects_, [&](const auto& entry) {
        // Ended effects are dropped here. Say id 3 ended on channel 0 and id 7 now has it: the
        // channel is busy, so id 3 would seem to play, and stopping it would cut off id 7. Silent
        // loops share `kNoChannel` without conflict, so they stay.
        const Effect& older = entry.second;
        return !isPlaying(older) || (older.channel != Mixer::kNoChannel && older.channel == effect.channel);
    });
    effects_.emplace(playId, effect);
    return playId;
}

void AudioEngine::stopEffect(int playId) {
    const auto entry = effects_.extract(playId);
    if (entry && entry.mapped().channel != Mixer::kNoChannel) mixer_->stop(entry.mapped().channel);
}

void AudioEngine::pauseEffect(int playId) {
    setEffectPaused(playId, true);
}

void AudioEngine::resumeEffect(int playId) {
    setEffectPaused(playId, false);
}

void AudioEngine::stopAllEffects() {
    while (!effects_.empty()) stopEffect(effects_.begin()->first);
}

void AudioEngine::pauseAllEffects() {
    for (const auto& [playId, effect] : effects_) pauseEffect(playId);
}

void AudioEngine::resumeAllEffects() {
    for (const auto& [playId, effect] : effects_) resumeEffect(playId);
}

bool AudioEngine::isEffectPlaying(int playId) const {
    const auto entry = effects_.find(playId);
    return entry != effects_.end() && isPlaying(entry->second);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (const auto& [playId, effect] : effects_) {
        // Worked out from the effect's own gain each time: a gain of 0.5 at volume 0.5 plays at
        // 0.25, and at 0.5 again once the volume is back at 1.
        if (effect.channel != Mixer::kNoChannel) mixer_->setVolume(effect.channel, effectsVolume_ * effect.gain);
    }
}

void AudioEngine::unloadEffects() {
    stopAllEffects();
    if (mixer_) mixer_->unloadAll();
}

bool AudioEngine::isPlaying(const Effect& effect) const {
    // Without a channel, a loop counts as playing until it is stopped, and a single play as
    // already over.
    return effect.channel == Mixer::kNoChannel ? effect.loops : mixer_->isPlaying(effect.channel);
}

void AudioEngine::setEffectPaused(int playId, bool paused) {
    const auto entry = effects_.find(playId);
    if (entry != effects_.end() && entry->second.channel != Mixer::kNoChannel) {
        mixer_->setPaused(entry->second.channel, paused);
    }
}

}  // namespace engine
