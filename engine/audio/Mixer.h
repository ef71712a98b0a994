#pragma once

#include <memory>
#include <string>

namespace engine {

/// The audio device behind `AudioEngine`: it decodes files and plays them on numbered channels.
class Mixer {
public:
    static constexpr int kNoChannel = -1;

    /// Null when there is no audio device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    /// False when `bytes` are not a sound file.
    bool playMusic(std::string bytes, bool loop);
    void stopMusic();
    void setMusicPaused(bool paused);
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);

    bool isLoaded(const std::string& name) const;
    /// Decodes a sound effect and keeps it under `name`. False when `bytes` are not a sound file.
    bool load(const std::string& name, const std::string& bytes);
    void unloadAll();
    /// The channel on which the loaded effect plays, or `kNoChannel`.
    int play(const std::string& name, bool loop, float volume);
    void stop(int channel);
    void setPaused(int channel, bool paused);
    void setVolume(int channel, float volume);
    bool isPlaying(int channel) const;

private:
    struct Sounds;

    Mixer();

    std::unique_ptr<Sounds> sounds_;
};

}  // namespace engine
