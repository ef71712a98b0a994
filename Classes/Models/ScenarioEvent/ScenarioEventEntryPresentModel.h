#pragma once

#include "Models/Store/Record.h"

/// What the player was given for entering an event.
class ScenarioEventEntryPresentModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& data);

    PROPERTY(bool, FirstEntryFlg);
    PROPERTY(std::vector<int>, PresentIDs);
};
