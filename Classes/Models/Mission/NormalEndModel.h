#pragma once

#include "Models/Store/Record.h"

/// A normal ending, and the love points that it asks for.
class NormalEndModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setMissionID(getInt(entry, "id"));
        setRequiredFavorable(getInt(entry, "required_favorable"));
    }

    PROPERTY(int, MissionID);
    PROPERTY(int, RequiredFavorable);
};
