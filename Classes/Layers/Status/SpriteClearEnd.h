#pragma once

#include "BaseClasses/BaseSprite.h"

class ClearEndHistoryModel;

/// One reached ending in the history: when, with whom, and which.
class SpriteClearEnd final : public BaseSprite {
public:
    static constexpr Size kSize{526, 160};

    static SpriteClearEnd* create(const ClearEndHistoryModel& model);
    bool initWithModel(const ClearEndHistoryModel& model);
};
