/*
 * Starts music from a deciphered copy on disk that is deleted right after the engine has been told
 * to play it. A change of music sets a worker to write that copy, fades the old piece out on a
 * scheduler timer, and starts the new piece from the timer's last tick. `startMusic` is where all
 * ways of starting meet: it takes the worker's copy if that is for the same path, and otherwise
 * deciphers on the spot. Both fades share one timer and `fadeVolume_`, so a new fade replaces the
 * old.
 */
#include "UtilClasses/ProductionManager/PlaySound.h"

#include "BuildSettings.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/PathPatterns.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ProductionManager/SoundIds.h"
#include "engine/actions/Scheduler.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/BackgroundQueue.h"
#include "engine/scene/Director.h"

namespace {

constexpr char kFadeTimer[] = "fade";
constexpr float kFadeInterval = 0.05f;
// One step every 0.05 seconds takes a full volume of 1 to silence in about half a second.
constexpr float kFadeStep = 0.1f;
/// What is left of a volume by rounding alone.
constexpr float kInaudible = 0.001f;

engine::AudioEngine* audioEngine() {
    return engine::AudioEngine::getInstance();
}

/// Reading, deciphering and writing a piece of music takes a few milliseconds, too many for a frame.
engine::BackgroundQueue& musicWriter() {
    static engine::BackgroundQueue queue;
    return queue;
}

}  // namespace

PlaySound* PlaySound::getInstance() {
    static auto* instance = new PlaySound();
    return instance;
}

void PlaySound::setBgmVolume(float volume) {
    masterBgmVolume_ = volume;
    audioEngine()->setMusicVolume(volume * pendingBgm_.volume);
    // A fade-in under way must not carry on to the old level.
    fadeInTarget_ = audioEngine()->getMusicVolume();
}

void PlaySound::setEffectsVolume(float volume) {
    masterEffectVolume_ = volume;
    audioEngine()->setEffectsVolume(volume * lastEffectVolume_);
}

void PlaySound::playBgm(const std::string& path, float volume, int loop) {
    // A master volume of 0.5 and a piece's 0.8 give 0.4. With sound off the piece still starts, at
    // volume 0.
    audioEngine()->setMusicVolume(isOn() ? masterBgmVolume_ * volume : 0);
    startMusic(path, loop);
}

void PlaySound::fadeInBgm(const std::string& path, float volume, int loop) {
    fadeVolume_ = 0;
    fadeInTarget_ = masterBgmVolume_ * volume;
    // Silence comes before the start, so that the piece is not heard at the old level until the
    // first tick.
    audioEngine()->setMusicVolume(0);
    startMusic(path, loop);
    if (isOn()) startFade(&PlaySound::timerFadeIn);
}

void PlaySound::changeToBgm(const std::string& path, float volume, int loop) {
    changeTo({path, volume, loop, false});
}

void PlaySound::changeToFadeInBgm(const std::string& path, float volume, int loop) {
    changeTo({path, volume, loop, true});
}

void PlaySound::fadeOutBgm() {
    // Starts from the level now in force, so a fade-in cut short goes down from where it had got
    // to.
    fadeVolume_ = audioEngine()->getMusicVolume();
    startFade(&PlaySound::timerFadeOut);
}

void PlaySound::stopBgm() {
    audioEngine()->stopMusic();
}

void PlaySound::pauseBgm() {
    audioEngine()->pauseMusic();
}

void PlaySound::resumeBgm() {
    audioEngine()->resumeMusic();
}

int PlaySound::playEffect(const std::string& path, float volume, int loop) {
    if (isOn()) lastEffectVolume_ = volume;
    audioEngine()->setEffectsVolume(isOn() ? masterEffectVolume_ * volume : 0);
    return audioEngine()->playEffect(path, loop == sound::kLoopForever, volume);
}

void PlaySound::stopEffect(int playId) {
    audioEngine()->stopEffect(playId);
}

void PlaySound::pauseEffect(int playId) {
    audioEngine()->pauseEffect(playId);
}

void PlaySound::resumeEffect(int playId) {
    audioEngine()->resumeEffect(playId);
}

void PlaySound::stopAllEffects() {
    audioEngine()->stopAllEffects();
}

void PlaySound::pauseAllEffects() {
    audioEngine()->pauseAllEffects();
}

void PlaySound::resumeAllEffects() {
    audioEngine()->resumeAllEffects();
}

bool PlaySound::decodeFile(const std::string& source, const std::string& target) {
    engine::Bytes bytes = engine::FileUtils::getDataFromFile(source);
    // Built once, on first use. The worker and the calling thread may both get here, and the
    // language guards the set-up of a local static.
    static const PathPatterns encrypted(getEncryptDataRegexList());
    if (encrypted.matches(source)) {
        bytes = CommonUtility::decryptByAES(settings::kResourceKey, settings::kResourceIv, bytes);
    }
    // A source that gives no bytes counts as a failure and writes nothing. One that matches no
    // pattern is copied as it is.
    return !bytes.empty() && engine::FileUtils::writeFile(target, bytes);
}

const std::vector<std::string>& PlaySound::getEncryptDataRegexList() {
    static const std::vector<std::string> patterns = {"sound/bgm/.+"};
    return patterns;
}

std::string PlaySound::getDecodeFilePath(const std::string& path) {
    const std::string folder = CommonUtility::getWritablePath() + "temp_sound";
    if (!CommonUtility::createDirectory(folder)) LOG_ERROR("couldn't create directory %s", folder.c_str());
    return folder + "/" + getDecodeFileName(path);
}

std::string PlaySound::getDecodeFileName(const std::string& path) {
    return CommonUtility::getFileNameFromPath(path) + "decy";
}

void PlaySound::changeTo(Bgm bgm) {
    // Comes first, because the next line moves the path out of `bgm`, and so that the worker has
    // the whole fade-out for its task.
    prepare(bgm.path);
    pendingBgm_ = std::move(bgm);
    hasPendingBgm_ = true;
    fadeOutBgm();
}

void PlaySound::prepare(const std::string& path) {
    // Asking again for the same piece keeps the work already begun.
    if (prepared_ && prepared_->path == path) return;
    discardPrepared();
    std::string target = getDecodeFilePath(path);
    // A packaged task cannot be copied, so the queued lambda shares it by pointer. Path and target
    // are captured by value and do not depend on `prepared_`, which may change meanwhile.
    auto write = std::make_shared<std::packaged_task<bool()>>([path, target] { return decodeFile(path, target); });
    prepared_ = Prepared{path, std::move(target), write->get_future()};
    musicWriter().add([write] { (*write)(); });
}

std::optional<bool> PlaySound::takePrepared(const std::string& path) {
    // A copy made for another piece is of no use now. The empty result tells `startMusic` to
    // decipher for itself.
    if (!prepared_ || prepared_->path != path) {
        discardPrepared();
        return std::nullopt;
    }
    // Deciphering takes less time than the shortest fade-out, so this hardly ever waits.
    const bool isWritten = prepared_->isWritten.get();
    prepared_.reset();
    return isWritten;
}

// Waits for the worker before deleting; otherwise the file could still be written after its
// removal.
void PlaySound::discardPrepared() {
    if (!prepared_) return;
    // No deciphered music stays on disk.
    if (prepared_->isWritten.get()) CommonUtility::deleteFile(prepared_->target);
    prepared_.reset();
}

void PlaySound::startMusic(const std::string& path, int loop) {
    const std::string target = getDecodeFilePath(path);
    // Must precede `decodeFile`, so that the worker is done with any earlier copy before a new one
    // is written.
    const std::optional<bool> prepared = takePrepared(path);
    // A prepared copy that failed is not tried again; only an empty result leads to `decodeFile`
    // here.
    if (!(prepared ? *prepared : decodeFile(path, target))) {
        LOG_ERROR("Can't decode file: %s", path.c_str());
        // The old piece does not play on in place of one that could not be read.
        audioEngine()->stopMusic();
        return;
    }
    audioEngine()->playMusic(target, loop == sound::kLoopForever);
    CommonUtility::deleteFile(target);
}

void PlaySound::startFade(void (PlaySound::*tick)()) {
    // Both fades use the same timer key, so the one under way has to go first.
    stopFade();
    engine::Director::getInstance()->getScheduler()->schedule(this, kFadeTimer, kFadeInterval,
                                                              [this, tick](float) { (this->*tick)(); });
}

void PlaySound::stopFade() {
    engine::Director::getInstance()->getScheduler()->unschedule(this, kFadeTimer);
}

void PlaySound::timerFadeIn() {
    // The small margin keeps a rounding error from adding a step. With a target of 0.3 the volume
    // goes 0.1, 0.2, 0.3, and the fourth tick stops the timer.
    if (fadeVolume_ + kInaudible >= fadeInTarget_) return stopFade();
    fadeVolume_ += kFadeStep;
    audioEngine()->setMusicVolume(fadeVolume_);
}

void PlaySound::timerFadeOut() {
    fadeVolume_ -= kFadeStep;
    // Catches both a step below zero and a remainder from rounding: 0.25 goes to 0.15, 0.05 and
    // then 0.
    if (fadeVolume_ < kInaudible) fadeVolume_ = 0;
    audioEngine()->setMusicVolume(fadeVolume_);
    if (fadeVolume_ > 0) return;

    // Must come before the next piece starts, since `fadeInBgm` sets up its own timer under the
    // same key and a later stop would end it.
    stopFade();
    // Only the flag is cleared. `pendingBgm_` keeps its values, because `setBgmVolume` goes on
    // reading the piece's volume from it.
    if (!std::exchange(hasPendingBgm_, false)) return;
    if (pendingBgm_.fadesIn) {
        fadeInBgm(pendingBgm_.path, pendingBgm_.volume, pendingBgm_.loop);
    } else {
        playBgm(pendingBgm_.path, pendingBgm_.volume, pendingBgm_.loop);
    }
}
