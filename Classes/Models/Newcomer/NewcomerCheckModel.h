#pragma once

#include "Models/Store/Record.h"

/// The newcomer missions that were achieved since a screen last announced any.
class NewcomerCheckModel final : public Ref {
public:
    PROPERTY(std::vector<int>, AchievedNewcomerIdList);
    PROPERTY(bool, IsNewcomerAllComplete);
};
