#pragma once

#include "Models/Store/Record.h"

/// An avatar trial: wearing either of two avatar items passes it.
class AvatarCheckModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setMissionID(getInt(entry, "id"));
        setPremiumItemID(getInt(entry, "premium_item_id"));
        setNormalID(getInt(entry, "normal_item_id"));
    }

    PROPERTY(int, MissionID);
    PROPERTY(int, PremiumItemID);
    PROPERTY(int, NormalID);
};
