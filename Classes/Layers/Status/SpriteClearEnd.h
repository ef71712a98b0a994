#pragma once

#include "BaseClasses/BaseSprite.h"

class ClearEndHistoryModel;

/// One reached ending in the history: when, with whom, and which.
class SpriteClearEnd final : public BaseSprite {
public:
    static SpriteClearEnd* create(const ClearEndHistoryModel& model);
    bool initWithModel(const ClearEndHistoryModel& model);
};
