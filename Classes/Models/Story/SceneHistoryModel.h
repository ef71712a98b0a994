#pragma once

#include "Models/Store/Record.h"

/// One entry of the back-log.
class SceneHistoryModel final : public Ref {
public:
    PROPERTY(std::string, Speaker);
    PROPERTY(std::string, Text);
};
