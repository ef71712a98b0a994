#pragma once

#include <functional>
#include <map>

#include "UtilClasses/Prelude.h"
#include "UtilClasses/ProductionManager/SoundIds.h"
#include "UtilClasses/ProductionManager/SoundModel.h"

/// Plays music and sound effects by their ids in the sound catalogue. Main thread only, apart from `reloadMaster`.
class SoundManager final : public Ref {
public:
    static SoundManager* getInstance();

    /// Tells the manager where to read the server time, against which entries are limited. It is 0 until then.
    void setServerTimeSource(std::function<int()> source) { serverTime_ = std::move(source); }

    void loadMaster();
    /// Reads the catalogue anew in the main thread's next frame.
    void reloadMaster();
    /// Null for an id that is unknown or outside its period.
    SoundModel* getSoundBySoundId(int soundId);

    /// After `delay` seconds the old music fades out and this one starts, unless it is the current one already.
    void playBgm(int soundId, float delay = 0);
    void fadeInBgm(int soundId, float delay = 0);
    void fadeOutBgm();
    void stopBgm();
    void pauseBgm();
    void resumeBgm();
    /// True from `pauseBgm` to `resumeBgm`, unless other music has started meanwhile.
    bool isBgmPaused() const;
    /// `sound::kNone` when there is no music.
    int getPlayingBgmSoundId() const { return playingBgmSoundId_; }

    void playEffect(int soundId, int loop = sound::kLoopAsCatalogued);
    /// Stops the instance last started.
    void stopEffect(int soundId);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    void setMasterBgmVolume(float volume);
    void setMasterEffectVolume(float volume);

private:
    SoundManager();

    SoundModel* findOrLog(int soundId);
    void scheduleBgmChange(int soundId, float delay, bool fadeIn);
    void changeBgm(int soundId, bool fadeIn);

    std::map<int, RefPtr<SoundModel>> catalogue_;
    int playingBgmSoundId_ = sound::kNone;
    int bgmChangeCount_ = 0;
    std::function<int()> serverTime_;
};
