#pragma once

#include "Models/Store/Record.h"

/// A secret ending: the love points that it asks for, and the partner's present.
class SecretEndModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setMissionID(getInt(entry, "id"));
        setRequiredMaxFavorable(getInt(entry, "required_max_favorable"));
        setCharacterPresentID(getInt(entry, "from_character_present_id"));
    }

    PROPERTY(int, MissionID);
    PROPERTY(int, RequiredMaxFavorable);
    PROPERTY(int, CharacterPresentID);
};
