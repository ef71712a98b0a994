#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cmath>
#include <map>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEndless = -1;

struct Free {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

SDL_RWops* streamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

int toLevel(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA fills the terminal with complaints.
void silenceAlsa() {
    using Handler = decltype(&ignoreComplaint);
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreComplaint);
}

}  // namespace

struct Mixer::Sounds {
    /// Music is decoded as it plays, so its file stays in memory.
    std::string musicBytes;
    std::unique_ptr<Mix_Music, Free> music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects;
};

std::unique_ptr<Mixer> Mixer::open() {
    silenceAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const bool isOpen = hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (!isOpen) {
        log("No audio device, running silent: %s", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // This runs on a thread that SDL did not start, whose error buffer it would never free.
    SDL_TLSCleanup();
    return isOpen ? std::unique_ptr<Mixer>(new Mixer()) : nullptr;
}

Mixer::Mixer() : sounds_(std::make_unique<Sounds>()) {}

Mixer::~Mixer() {
    sounds_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::playMusic(std::string bytes, bool loop) {
    stopMusic();
    sounds_->musicBytes = std::move(bytes);
    sounds_->music.reset(Mix_LoadMUS_RW(streamOf(sounds_->musicBytes), SDL_TRUE));
    return sounds_->music && Mix_PlayMusic(sounds_->music.get(), loop ? kEndless : 1) == 0;
}

void Mixer::stopMusic() {
    sounds_->music.reset();
    sounds_->musicBytes = std::string();
}

void Mixer::setMusicPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(toLevel(volume));
}

bool Mixer::isLoaded(const std::string& name) const {
    return sounds_->effects.contains(name);
}

bool Mixer::load(const std::string& name, const std::string& bytes) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(streamOf(bytes), SDL_TRUE);
    if (chunk) sounds_->effects[name].reset(chunk);
    return chunk != nullptr;
}

void Mixer::unloadAll() {
    sounds_->effects.clear();
}

int Mixer::play(const std::string& name, bool loop, float volume) {
    constexpr int kAnyGroup = -1;
    constexpr int kAskOnly = -1;
    int channel = Mix_GroupAvailable(kAnyGroup);
    if (channel == kNoChannel) {
        channel = Mix_AllocateChannels(kAskOnly);
        Mix_AllocateChannels(channel + 1);
    }
    setVolume(channel, volume);
    return Mix_PlayChannel(channel, sounds_->effects.at(name).get(), loop ? kEndless : 0);
}

void Mixer::stop(int channel) {
    Mix_HaltChannel(channel);
}

void Mixer::setPaused(int channel, bool paused) {
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Mixer::setVolume(int channel, float volume) {
    Mix_Volume(channel, toLevel(volume));
}

bool Mixer::isPlaying(int channel) const {
    return Mix_Playing(channel) != 0;
}

}  // namespace engine
