#pragma once

#include "Models/Store/Record.h"

/// An announced letter, and the love points that earn it.
class LetterAnnouncementModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setMissionID(getInt(entry, "id"));
        setRequiredFavorable(getInt(entry, "required_favorable"));
    }

    PROPERTY(int, MissionID);
    PROPERTY(int, RequiredFavorable);
};
