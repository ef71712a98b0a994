#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Mixer;

/// One music channel and any number of sound effects. Files go through the search paths and are recognised by content.
/// Until `openDevice` has succeeded it keeps its state but makes no sound, and an effect that does not loop ends at
/// once.
class AudioEngine {
public:
    static AudioEngine* getInstance();

    /// False, and silent from then on, when the machine has no audio device.
    bool openDevice();
    /// The same on another thread, since drivers take a tenth of a second over it. The first sound waits for it.
    void startOpeningDevice();
    /// Takes the device once it has opened, without waiting for it; music asked for before then starts now.
    void finishOpeningIfDone();
    void closeDevice();

    /// Replaces the music. The file is read whole, so it may be deleted as soon as this returns.
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// From `pauseMusic` to `resumeMusic`, or until other music starts or it stops.
    bool isMusicPaused() const { return isMusicPaused_; }
    /// Whether music sounds now, which it never does without a device.
    bool isMusicPlaying() const;
    /// The path of the music last started; empty after `stopMusic` or a failure.
    const std::string& getMusicPath() const { return musicPath_; }
    /// Volumes run from 0 to 1.
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }

    /// Returns a play id, never used again, also when the effect cannot be played.
    int playEffect(const std::string& path, bool loop, float gain = 1);
    void stopEffect(int playId);
    void pauseEffect(int playId);
    void resumeEffect(int playId);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    bool isEffectPlaying(int playId) const;
    /// Applies to the effects that are playing too.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }
    /// Stops the effects and forgets the decoded files, for when they have changed on disk.
    void unloadEffects();

private:
    struct Effect {
        int channel;
        float gain;
        bool loops;
    };

    AudioEngine();
    ~AudioEngine();

    void finishOpening();
    bool isPlaying(const Effect& effect) const;
    void setEffectPaused(int playId, bool paused);

    std::future<std::unique_ptr<Mixer>> opening_;
    std::unique_ptr<Mixer> mixer_;
    std::string musicPath_;
    bool musicLoops_ = false;
    bool isMusicPaused_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    std::map<int, Effect> effects_;
    int lastPlayId_ = 0;
};

}  // namespace engine
