/*
 * Holds the id, file name and loop count of one effect, filled from a row of the catalogue by
 * setDataFromMap; until then the id is -1 and the name is empty.
 */
#pragma once

#include "UtilClasses/Prelude.h"

/// One entry of the effect catalogue.
class SSEffectInfo final : public Ref {
public:
    static SSEffectInfo* create() { return engine::make<SSEffectInfo>(); }

    void setDataFromMap(const VariantMap& row) {
        effectId_ = getInt(row, "ss_effect_id");
        fileName_ = getString(row, "file_name");
        loopCount_ = getInt(row, "loop_count");
    }

    int getEffectId() const { return effectId_; }
    const std::string& getFileName() const { return fileName_; }
    /// The repeats after the first play.
    int getLoopCount() const { return loopCount_; }

private:
    int effectId_ = -1;
    std::string fileName_;
    int loopCount_ = 0;
};
