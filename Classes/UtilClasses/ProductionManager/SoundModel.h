#pragma once

#include <string>

#include "UtilClasses/Prelude.h"

/// One entry of the sound catalogue.
class SoundModel final : public Ref {
public:
    enum class SoundType { Effect = 0, Bgm = 1 };

    static SoundModel* create() { return engine::make<SoundModel>(); }
    void setDataFromMap(const VariantMap& row);

    int getSoundId() const { return soundId_; }
    SoundType getSoundType() const { return soundType_; }
    const std::string& getFileName() const { return fileName_; }
    int getLoopCount() const { return loopCount_; }
    float getVolume() const { return volume_; }
    const std::string& getHash() const { return hash_; }
    /// The period in which the entry may play, in server time; an end of 0 is no end.
    int getStart() const { return start_; }
    int getEnd() const { return end_; }

    /// The play id of the instance last started, or `kNeverPlayed`.
    int getPlaySoundId() const { return playSoundId_; }
    void setPlaySoundId(int playId) { playSoundId_ = playId; }
    static constexpr int kNeverPlayed = -1;

private:
    int soundId_ = 0;
    SoundType soundType_ = SoundType::Bgm;
    std::string fileName_;
    int loopCount_ = 0;
    float volume_ = 1;
    std::string hash_;
    int playSoundId_ = kNeverPlayed;
    int start_ = -1;
    int end_ = -1;
};
