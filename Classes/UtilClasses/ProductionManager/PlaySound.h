#pragma once

#include <future>
#include <optional>

#include "UtilClasses/Prelude.h"

/// The sound player under `SoundManager`: it deciphers music, fades from one piece to the next, and applies the
/// player's master volumes. A `loop` of `sound::kLoopForever` repeats; any other plays once. The music that a change
/// waits for is deciphered on a worker thread while the old music fades out, so that starting it costs a frame nothing.
class PlaySound final : public Ref {
public:
    enum class PlaySoundStatus { Off = 0, On = 1 };

    static PlaySound* getInstance();

    void setPlaySoundStatus(PlaySoundStatus status) { playSoundStatus_ = status; }
    void setBgmVolume(float volume);
    void setEffectsVolume(float volume);

    /// These two replace the music at once.
    void playBgm(const std::string& path, float volume, int loop);
    void fadeInBgm(const std::string& path, float volume, int loop);
    /// These two fade the old music out first. A later change replaces one that is still waiting.
    void changeToBgm(const std::string& path, float volume, int loop);
    void changeToFadeInBgm(const std::string& path, float volume, int loop);
    void fadeOutBgm();
    void stopBgm();
    void pauseBgm();
    void resumeBgm();

    /// Returns the play id.
    int playEffect(const std::string& path, float volume, int loop);
    void stopEffect(int playId);
    void pauseEffect(int playId);
    void resumeEffect(int playId);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    /// The patterns of the paths whose files are enciphered: the music.
    static const std::vector<std::string>& getEncryptDataRegexList();
    /// Writes the playable form of `source` to `target`.
    static bool decodeFile(const std::string& source, const std::string& target);
    /// Where the playable form lies for a moment. Makes the folder.
    static std::string getDecodeFilePath(const std::string& path);
    static std::string getDecodeFileName(const std::string& path);

private:
    struct Bgm {
        std::string path;
        float volume = 0;
        int loop = -1;
        bool fadesIn = false;
    };

    /// Music deciphered ahead into its file, or still being deciphered.
    struct Prepared {
        std::string path;
        std::string target;
        std::future<bool> isWritten;
    };

    PlaySound() = default;

    bool isOn() const { return playSoundStatus_ == PlaySoundStatus::On; }
    void changeTo(Bgm bgm);
    void prepare(const std::string& path);
    /// Whether the prepared music of `path` was written, once it is; nothing if another or none was prepared.
    std::optional<bool> takePrepared(const std::string& path);
    void discardPrepared();
    void startMusic(const std::string& path, int loop);
    void startFade(void (PlaySound::*tick)());
    void stopFade();
    void timerFadeIn();
    void timerFadeOut();

    PlaySoundStatus playSoundStatus_ = PlaySoundStatus::On;
    float masterBgmVolume_ = 1;
    float masterEffectVolume_ = 1;
    float lastEffectVolume_ = 0;
    float fadeVolume_ = 0;
    float fadeInTarget_ = 0;
    bool hasPendingBgm_ = false;
    /// The music that waits for a fade-out to end, and after that the current one.
    Bgm pendingBgm_;
    std::optional<Prepared> prepared_;
};
