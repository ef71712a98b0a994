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

/// The mixer library brings some sixty more, its decoders and their own, which would slow every start of the program
/// and take memory in a run that never plays a sound. So it is loaded as a device opens, on the thread that opens it.
constexpr char kLibrary[] = "libSDL2_mixer-2.0.so.0";

// clang-format off
#define MIXER_CALLS(CALL)                                                                         \
    CALL(Mix_OpenAudio) CALL(Mix_CloseAudio) CALL(Mix_Quit)                                       \
    CALL(Mix_LoadMUS_RW) CALL(Mix_FreeMusic) CALL(Mix_PlayMusic) CALL(Mix_PauseMusic)             \
    CALL(Mix_ResumeMusic) CALL(Mix_VolumeMusic)                                                   \
    CALL(Mix_LoadWAV_RW) CALL(Mix_FreeChunk) CALL(Mix_GroupAvailable) CALL(Mix_AllocateChannels)  \
    CALL(Mix_PlayChannel) CALL(Mix_HaltChannel) CALL(Mix_Pause) CALL(Mix_Resume) CALL(Mix_Volume) \
    CALL(Mix_Playing) CALL(Mix_PlayingMusic)
// clang-format on

/// What the mixer offers, found in the library once it is loaded.
struct Calls {
#define DECLARE_CALL(name) decltype(&::name) name = nullptr;
    MIXER_CALLS(DECLARE_CALL)
#undef DECLARE_CALL
};

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA fills the terminal with complaints. The mixer brings it.
void silenceAlsa(void* mixerLibrary) {
    using Handler = decltype(&ignoreComplaint);
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(mixerLibrary, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreComplaint);
}

/// Loads the library on the first call, and stays loaded. Null when it, or one of its calls, is missing.
const Calls* loadCalls() {
    static const std::unique_ptr<const Calls> calls = []() -> std::unique_ptr<const Calls> {
        void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library) return nullptr;
        auto found = std::make_unique<Calls>();
        bool isWhole = true;
#define FIND_CALL(name) \
    isWhole &= (found->name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name))) != nullptr;
        MIXER_CALLS(FIND_CALL)
#undef FIND_CALL
        silenceAlsa(library);
        return isWhole ? std::move(found) : nullptr;
    }();
    return calls.get();
}

/// The calls, for a mixer that is open and so has loaded them.
const Calls& mix() {
    return *loadCalls();
}

struct Free {
    void operator()(Mix_Music* music) const { mix().Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { mix().Mix_FreeChunk(chunk); }
};

SDL_RWops* streamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

int toLevel(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

struct Mixer::Sounds {
    /// Music is decoded as it plays, so its file stays in memory.
    std::string musicBytes;
    std::unique_ptr<Mix_Music, Free> music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects;
};

std::unique_ptr<Mixer> Mixer::open() {
    const Calls* calls = loadCalls();
    if (!calls) {
        log("No mixer, running silent: %s cannot be loaded", kLibrary);
        return nullptr;
    }
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const bool isOpen =
        hasDriver && calls->Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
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
    mix().Mix_CloseAudio();
    mix().Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::playMusic(std::string bytes, bool loop) {
    stopMusic();
    sounds_->musicBytes = std::move(bytes);
    sounds_->music.reset(mix().Mix_LoadMUS_RW(streamOf(sounds_->musicBytes), SDL_TRUE));
    return sounds_->music && mix().Mix_PlayMusic(sounds_->music.get(), loop ? kEndless : 1) == 0;
}

void Mixer::stopMusic() {
    sounds_->music.reset();
    sounds_->musicBytes = std::string();
}

bool Mixer::isMusicPlaying() const {
    return sounds_->music && mix().Mix_PlayingMusic() != 0;
}

void Mixer::setMusicPaused(bool paused) {
    paused ? mix().Mix_PauseMusic() : mix().Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) {
    mix().Mix_VolumeMusic(toLevel(volume));
}

bool Mixer::isLoaded(const std::string& name) const {
    return sounds_->effects.contains(name);
}

bool Mixer::load(const std::string& name, const std::string& bytes) {
    Mix_Chunk* chunk = mix().Mix_LoadWAV_RW(streamOf(bytes), SDL_TRUE);
    if (chunk) sounds_->effects[name].reset(chunk);
    return chunk != nullptr;
}

void Mixer::unloadAll() {
    sounds_->effects.clear();
}

int Mixer::play(const std::string& name, bool loop, float volume) {
    constexpr int kAnyGroup = -1;
    constexpr int kAskOnly = -1;
    int channel = mix().Mix_GroupAvailable(kAnyGroup);
    if (channel == kNoChannel) {
        channel = mix().Mix_AllocateChannels(kAskOnly);
        mix().Mix_AllocateChannels(channel + 1);
    }
    setVolume(channel, volume);
    return mix().Mix_PlayChannel(channel, sounds_->effects.at(name).get(), loop ? kEndless : 0);
}

void Mixer::stop(int channel) {
    mix().Mix_HaltChannel(channel);
}

void Mixer::setPaused(int channel, bool paused) {
    paused ? mix().Mix_Pause(channel) : mix().Mix_Resume(channel);
}

void Mixer::setVolume(int channel, float volume) {
    mix().Mix_Volume(channel, toLevel(volume));
}

bool Mixer::isPlaying(int channel) const {
    return mix().Mix_Playing(channel) != 0;
}

}  // namespace engine
