#pragma once

#include "Models/Present/PresentModel.h"

/// The present for drawing an event gacha a set number of times.
class GachaFrequencyBonusModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry);

    REF_PROPERTY(PresentModel, Present);
    PROPERTY(std::string, ThumbnailImage);
    /// The draw, from 1, that earns it.
    PROPERTY(int, FrequencyBonusCount, -1);
};
