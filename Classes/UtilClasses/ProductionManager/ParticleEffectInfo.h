/*
 * Holds the id and file name that `loadCatalogue` copies from one row of the catalogue.
 */
#pragma once

#include "UtilClasses/Prelude.h"

/// One entry of the particle catalogue.
class ParticleEffectInfo final : public Ref {
public:
    static ParticleEffectInfo* create() { return engine::make<ParticleEffectInfo>(); }

    void setDataFromMap(const VariantMap& row) {
        effectId_ = getInt(row, "particle_effect_id");
        fileName_ = getString(row, "file_name");
    }

    int getEffectId() const { return effectId_; }
    const std::string& getFileName() const { return fileName_; }

private:
    // Stays -1 until `setDataFromMap` has run, which must come before the id is used as the
    // catalogue's key.
    int effectId_ = -1;
    std::string fileName_;
};
