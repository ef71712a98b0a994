/*
 * Fills a sound entry from a catalogue row.
 */
#include "UtilClasses/ProductionManager/SoundModel.h"

void SoundModel::setDataFromMap(const VariantMap& row) {
    soundId_ = getInt(row, "sound_id");
    const std::string type = getString(row, "sound_type");
    // Any text but these two leaves the type as it was, which for a new entry is Bgm.
    if (type == "BGM") soundType_ = SoundType::Bgm;
    if (type == "SE") soundType_ = SoundType::Effect;
    loopCount_ = getInt(row, "loop_count");
    fileName_ = getString(row, "file_name");
    volume_ = getFloat(row, "volume");
    hash_ = getString(row, "hash");
    start_ = getInt(row, "start");
    end_ = getInt(row, "end");
}
